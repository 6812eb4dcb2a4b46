#pragma once

#include "core/random.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quilovanta {

// Ends the program at once: no question, and no further handler of any window runs.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endNow() = 0;
};

// A modal message box with the information icon and a single OK button; returns when
// the player closes it.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void showInformation(QWidget* parent, const QString& title, const QString& text) = 0;
};

// Shows the contents page of a help file, named without a directory, on behalf of a
// window. Returns whether it could be shown; the game ignores the answer.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual bool showContents(QWidget* onBehalfOf, const QString& helpFile) = 0;
};

// The platform services the windows use, passed down from main so that tests can put
// observable stand-ins in their place. The referenced objects outlive every window.
struct Services {
    ProgramEnd& programEnd;
    MessageBoxService& messages;
    HelpViewer& help;
    // Makes the generator the game window seeds when it loads.
    std::function<std::unique_ptr<UniformSource>()> newSeededSource;
};

// The real services.
class QtProgramEnd final : public ProgramEnd {
public:
    void endNow() override;
};

class QtMessageBox final : public MessageBoxService {
public:
    void showInformation(QWidget* parent, const QString& title, const QString& text) override;
};

// A generator seeded from the system clock.
std::unique_ptr<UniformSource> newClockSeededSource();

} // namespace quilovanta
