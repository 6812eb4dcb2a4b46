#include "tests/behaviour/recording.h"

namespace behaviourtest {

namespace {

// Hands out the recording's scripted source to every window that asks for one.
class SharedSource final : public quilovanta::UniformSource {
public:
    explicit SharedSource(quilovanta::UniformSource& source) : source_(source) {}
    double next() override { return source_.next(); }

private:
    quilovanta::UniformSource& source_;
};

} // namespace

std::string utf8(const Text& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Recording::name(int control) const {
    return window->design().controls[control].name;
}

std::unique_ptr<quilovanta::UniformSource> Recording::newSeededSource() {
    ++sourcesMade;
    log.push_back("seeded source");
    return std::make_unique<SharedSource>(source);
}

void Recording::showMessage(const Text& title, const Text& text) {
    ++messages;
    lastMessage = text;
    lastTitle = title;
    log.push_back("message " + utf8(title) + ": " + utf8(text));
}

bool Recording::showHelp(const Text& helpFile) {
    helpRequests.push_back(helpFile);
    log.push_back("help " + utf8(helpFile));
    return false;
}

void Recording::endProgram() {
    programEnded = true;
    log.push_back("end program");
}

void Recording::showGameWindow() {
    gameWindowShown = true;
    log.push_back("show game window");
}

void Recording::showAboutWindow() {
    aboutWindowShown = true;
    log.push_back("show About window");
}

void Recording::closeWindow() {
    windowClosed = true;
    log.push_back("close window");
}

void Recording::captionChanged() {
    log.push_back("caption " + utf8(window->caption()));
}

void Recording::controlChanged(int control, Property property) {
    const auto& state = window->control(control);
    switch (property) {
    case Property::text:
        log.push_back("text " + name(control) + " \"" + utf8(state.text) + "\"");
        break;
    case Property::visible:
        log.push_back("visible " + name(control) + (state.visible ? " true" : " false"));
        break;
    case Property::enabled:
        log.push_back("enabled " + name(control) + (state.enabled ? " true" : " false"));
        break;
    case Property::back:
        log.push_back("back " + name(control) + " " + std::to_string(static_cast<int>(state.back)));
        break;
    case Property::accessibleName:
        log.push_back("name " + name(control) + " \"" + utf8(state.accessibleName) + "\"");
        break;
    }
}

void Recording::menuChanged(int menu) {
    const auto& state = window->menu(menu);
    log.push_back("menu " + window->design().menus[menu].name +
                  (state.enabled ? " enabled" : " disabled") +
                  (state.checked ? " checked" : " unchecked"));
}

void Recording::focusMoved(int control) {
    log.push_back("focus " + name(control));
}

void Recording::announce(const Text& news) {
    announcements.push_back(news);
    log.push_back("announce " + utf8(news));
}

void Recording::silence() {
    ++silences;
    log.push_back("silence");
}

} // namespace behaviourtest
