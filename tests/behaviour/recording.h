#pragma once

// A window's behaviour with nothing drawn: a front end that records, in order, every
// change the behaviour tells it of and every service it asks for.

#include "behaviour/host.h"
#include "behaviour/window.h"
#include "tests/support/scripted_source.h"

#include <string>
#include <vector>

namespace behaviourtest {

using quilovanta::behaviour::Property;
using quilovanta::behaviour::Text;

struct Recording final : quilovanta::behaviour::Host, quilovanta::behaviour::View {
    // One line per change or request, in the order they came: "enabled Cmdinici false",
    // "focus Txtjugada1(3)", "message QUILOV~1: 1234", "announce ..."
    std::vector<std::string> log;
    const quilovanta::behaviour::Window* window = nullptr;
    quilovanta::testing::ScriptedSource source;
    int sourcesMade = 0;
    int messages = 0;
    Text lastMessage;
    Text lastTitle;
    std::vector<Text> helpRequests;
    std::vector<Text> announcements;
    int silences = 0;
    bool programEnded = false;
    bool windowClosed = false;
    bool gameWindowShown = false;
    bool aboutWindowShown = false;

    // Host
    std::unique_ptr<quilovanta::UniformSource> newSeededSource() override;
    void showMessage(const Text& title, const Text& text) override;
    bool showHelp(const Text& helpFile) override;
    void endProgram() override;
    void showGameWindow() override;
    void showAboutWindow() override;
    void closeWindow() override;
    // View
    void captionChanged() override;
    void controlChanged(int control, Property property) override;
    void menuChanged(int menu) override;
    void focusMoved(int control) override;
    void announce(const Text& news) override;
    void silence() override;

    // The name a control or menu has in its window's design.
    std::string name(int control) const;
};

// UTF-16 text as UTF-8, for messages and logs.
std::string utf8(const Text& text);

} // namespace behaviourtest
