#pragma once

#include "behaviour/host.h"

class QWidget;

namespace quilovanta {

struct Services;

// The platform's services as one window of the program asks for them: the services
// passed down from main, with this window as the message box's parent and the window
// help is shown for, and the program's windows opened and closed as Qt windows.
class WindowHost final : public behaviour::Host {
public:
    // `services` may be null for a window that asks for none of them (the About window
    // only closes itself).
    WindowHost(QWidget* window, Services* services) : window_(window), services_(services) {}

    std::unique_ptr<UniformSource> newSeededSource() override;
    void showMessage(const behaviour::Text& title, const behaviour::Text& text) override;
    bool showHelp(const behaviour::Text& helpFile) override;
    void endProgram() override;
    void showGameWindow() override;
    void showAboutWindow() override;
    void closeWindow() override;

private:
    QWidget* const window_;
    Services* const services_;
};

} // namespace quilovanta
