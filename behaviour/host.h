#pragma once

#include "behaviour/text.h"
#include "core/random.h"

#include <memory>

namespace quilovanta::behaviour {

// The platform's services that the windows' handlers ask for: each front end provides
// them for the window it shows, and tests observe them.
class Host {
public:
    virtual ~Host() = default;
    // A generator seeded from the clock, which the game window makes when it loads.
    virtual std::unique_ptr<UniformSource> newSeededSource() = 0;
    // A modal message box with the information icon and a single OK button over this
    // window; returns when the player closes it.
    virtual void showMessage(const Text& title, const Text& text) = 0;
    // Shows the contents page of a help file, named without a directory, on behalf of
    // this window. Returns whether it could be shown.
    virtual bool showHelp(const Text& helpFile) = 0;
    // Ends the program at once: no question, and no further handler of any window runs.
    virtual void endProgram() = 0;
    // Shows the game window, or the About window, without waiting for it and without an
    // owner.
    virtual void showGameWindow() = 0;
    virtual void showAboutWindow() = 0;
    // Closes this window and discards it with its state; the program ends when no
    // window is left.
    virtual void closeWindow() = 0;
};

} // namespace quilovanta::behaviour
