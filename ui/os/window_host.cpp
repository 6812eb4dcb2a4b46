#include "ui/os/window_host.h"

#include "ui/about/frmacercade.h"
#include "ui/forms/qt_text.h"
#include "ui/forms/windows.h"
#include "ui/game/frmjoc.h"
#include "ui/os/services.h"

namespace quilovanta {

std::unique_ptr<UniformSource> WindowHost::newSeededSource() {
    return services_->newSeededSource();
}

void WindowHost::showMessage(const behaviour::Text& title, const behaviour::Text& text) {
    services_->messages.showInformation(window_, toQt(title), toQt(text));
}

bool WindowHost::showHelp(const behaviour::Text& helpFile) {
    return services_->help.showContents(window_, toQt(helpFile));
}

void WindowHost::endProgram() {
    services_->programEnd.endNow();
}

void WindowHost::showGameWindow() {
    showOwnWindow<FrmJoc>(*services_);
}

void WindowHost::showAboutWindow() {
    showOwnWindow<frmacercade>();
}

void WindowHost::closeWindow() {
    // A window of the program owns itself: closing it destroys it with its state.
    window_->close();
}

} // namespace quilovanta
