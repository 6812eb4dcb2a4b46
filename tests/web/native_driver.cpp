// Plays the program through its C interface, as the web page does, and prints what a
// player would see after each action, so that the page's tests can hold the page to the
// same states. Links the behaviour alone: no Qt.
//
//     native_driver SEED < ACTIONS
//
// ACTIONS holds one action a line:
//     click N      the mouse on control N: it takes the focus, then the click
//     press N      control N's access key or Enter on it: the click alone
//     choose N     menu item N chosen
//     focus N      control N takes the focus
//     edit N HEX   control N's text becomes HEX, its UTF-16 units as four hex digits each
//     type N HEX   HEX typed at the end of control N's text, as the keyboard does
//     tab          the Tab key: the focus goes to the next control that can hold it,
//                  round the end of the window's focus order
//     backtab      Shift+Tab
//     nothing      a key the window does not take: the state again
// It prints one JSON line for the state as the program starts, then one after each
// action: {"window", "caption", "controls": [{"text", "visible", "enabled", "name",
// "back"}], "focus", "menus": [{"enabled", "checked"}], "announced", "messages",
// "help"}, and "design" when a window has opened. A masked box's text is printed as one
// "*" per character, as it is drawn.

#include "behaviour/c_interface.h"
#include "web/json_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::u16string text(const uint16_t* units, size_t length) {
    return {reinterpret_cast<const char16_t*>(units), length};
}

const char* boolean(int value) {
    return value ? "true" : "false";
}

// What the events since the last action told the player, beside the windows' state.
struct News {
    std::vector<std::u16string> announced;
    std::vector<std::u16string> messages;
    std::vector<std::u16string> help;
    bool opened = false; // a window opened
};

News takeEvents(QuilovantaProgram* program) {
    News news;
    QuilovantaEvent event{};
    while (quilovanta_next_event(program, &event)) {
        const std::u16string said = text(event.text, event.text_length);
        if (event.kind == QUILOVANTA_EVENT_ANNOUNCE)
            news.announced.push_back(said);
        else if (event.kind == QUILOVANTA_EVENT_MESSAGE)
            news.messages.push_back(said);
        else if (event.kind == QUILOVANTA_EVENT_HELP)
            news.help.push_back(said);
        else if (event.kind == QUILOVANTA_EVENT_WINDOW_OPENED)
            news.opened = true;
    }
    return news;
}

std::string jsonList(const std::vector<std::u16string>& texts) {
    std::string out = "[";
    for (std::size_t n = 0; n < texts.size(); ++n) {
        out += n ? "," : "";
        out += jsonText(texts[n]);
    }
    return out + "]";
}

QuilovantaControlDesign designOf(const QuilovantaProgram* program, int control) {
    QuilovantaControlDesign design{};
    quilovanta_control_design(program, control, &design);
    return design;
}

// The open window's design, as far as a test needs it to act on the window: each
// control's name, kind, frame, place in the focus order, masking and whether Esc clicks
// it; each menu item's
// name, caption, parent, and whether it opens a menu or bears a check mark.
std::string windowDesign(const QuilovantaProgram* program) {
    std::ostringstream out;
    out << "{\"controls\":[";
    for (int c = 0; c < quilovanta_control_count(program); ++c) {
        const QuilovantaControlDesign d = designOf(program, c);
        out << (c ? "," : "") << "{\"name\":\"" << d.name << "\",\"kind\":" << d.kind
            << ",\"parent\":" << d.parent << ",\"tab_index\":" << d.tab_index
            << ",\"password\":" << boolean(d.password) << ",\"cancel\":" << boolean(d.cancel_button)
            << "}";
    }
    out << "],\"menus\":[";
    for (int m = 0; m < quilovanta_menu_count(program); ++m) {
        QuilovantaMenuDesign d{};
        quilovanta_menu_design(program, m, &d);
        out << (m ? "," : "") << "{\"name\":\"" << d.name
            << "\",\"caption\":" << jsonText(text(d.caption, d.caption_length))
            << ",\"parent\":" << d.parent << ",\"submenu\":" << boolean(d.submenu)
            << ",\"checkable\":" << boolean(d.checkable) << "}";
    }
    return out.str() + "]}";
}

// The state as the player sees it; with the window's design when `opened`.
std::string state(QuilovantaProgram* program) {
    const News news = takeEvents(program);
    const int window = quilovanta_window(program);
    std::ostringstream out;
    out << "{\"window\":" << window;
    if (window != QUILOVANTA_NO_WINDOW) {
        size_t length = 0;
        const uint16_t* caption = quilovanta_caption(program, &length);
        out << ",\"caption\":" << jsonText(text(caption, length)) << ",\"controls\":[";
        for (int c = 0; c < quilovanta_control_count(program); ++c) {
            const uint16_t* units = quilovanta_text(program, c, &length);
            std::u16string shown = text(units, length);
            if (designOf(program, c).password)
                shown = std::u16string(shown.size(), u'*');
            const uint16_t* name = quilovanta_accessible_name(program, c, &length);
            const std::u16string named = text(name, length);
            out << (c ? "," : "") << "{\"text\":" << jsonText(shown)
                << ",\"visible\":" << boolean(quilovanta_visible(program, c))
                << ",\"enabled\":" << boolean(quilovanta_enabled(program, c))
                << ",\"name\":" << jsonText(named)
                << ",\"back\":" << quilovanta_back_colour(program, c) << "}";
        }
        out << "],\"focus\":" << quilovanta_focused(program) << ",\"menus\":[";
        for (int m = 0; m < quilovanta_menu_count(program); ++m)
            out << (m ? "," : "") << "{\"enabled\":" << boolean(quilovanta_menu_enabled(program, m))
                << ",\"checked\":" << boolean(quilovanta_menu_checked(program, m)) << "}";
        out << "]";
        if (news.opened)
            out << ",\"design\":" << windowDesign(program);
    }
    out << ",\"announced\":" << jsonList(news.announced)
        << ",\"messages\":" << jsonList(news.messages) << ",\"help\":" << jsonList(news.help)
        << "}";
    return out.str();
}

std::u16string fromHex(const std::string& hex) {
    std::u16string out;
    for (std::size_t at = 0; at + 4 <= hex.size(); at += 4)
        out += static_cast<char16_t>(std::stoul(hex.substr(at, 4), nullptr, 16));
    return out;
}

// Applies one action line; false when the line names no action.
bool applyAction(QuilovantaProgram* program, const std::string& line) {
    std::istringstream words(line);
    std::string verb;
    int target = -1;
    std::string argument;
    words >> verb >> target >> argument;
    if (verb == "click") {
        quilovanta_focus(program, target);
        quilovanta_click(program, target);
    } else if (verb == "press") {
        quilovanta_click(program, target);
    } else if (verb == "choose") {
        quilovanta_choose(program, target);
    } else if (verb == "focus") {
        quilovanta_focus(program, target);
    } else if ((verb == "edit" || verb == "type") && target >= 0 &&
               target < quilovanta_control_count(program)) {
        std::u16string units = fromHex(argument);
        if (verb == "type") {
            size_t length = 0;
            const uint16_t* old = quilovanta_text(program, target, &length);
            units = text(old, length) + units;
        }
        quilovanta_edit(program, target, reinterpret_cast<const uint16_t*>(units.data()),
                        units.size());
    } else if (verb == "nothing") {
    } else if (verb == "tab" || verb == "backtab") {
        const int from = quilovanta_focused(program);
        quilovanta_focus(program, quilovanta_next_focus(program, from, verb == "tab"));
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: native_driver SEED < ACTIONS\n";
        return 2;
    }
    QuilovantaProgram* program = quilovanta_start(std::strtoull(argv[1], nullptr, 10));
    std::cout << state(program) << std::endl;
    std::string line;
    int status = 0;
    while (std::getline(std::cin, line)) {
        if (line.empty())
            continue;
        if (quilovanta_window(program) == QUILOVANTA_NO_WINDOW || !applyAction(program, line)) {
            std::cerr << "native_driver: no action for \"" << line << "\"\n";
            status = 2;
            break;
        }
        std::cout << state(program) << std::endl; // the caller waits for each line
    }
    quilovanta_free(program);
    return status;
}
