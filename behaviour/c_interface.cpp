#include "behaviour/c_interface.h"

#include "behaviour/colour_rule.h"
#include "behaviour/frmacercade.h"
#include "behaviour/frminici.h"
#include "behaviour/frmjoc.h"

#include <deque>
#include <memory>

using namespace quilovanta;
using namespace quilovanta::behaviour;

namespace {

struct Event {
    int kind = QUILOVANTA_EVENT_NONE;
    int window = QUILOVANTA_NO_WINDOW;
    int control = -1;
    int menu = -1;
    int property = 0;
    Text text;
    Text title;
};

Event event(int kind, int window, Text text = {}, Text title = {}) {
    Event e;
    e.kind = kind;
    e.window = window;
    e.text = std::move(text);
    e.title = std::move(title);
    return e;
}

const uint16_t* units(const Text& text, size_t* length) {
    if (length != nullptr)
        *length = text.size();
    return reinterpret_cast<const uint16_t*>(text.data());
}

Rgb rgbOf(uint32_t rgb) {
    return {static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff),
            static_cast<int>(rgb & 0xff)};
}

int centipoints(const Font& font) {
    return static_cast<int>(font.points * 100 + 0.5);
}

} // namespace

// The program: the open window, and the one its handler asked to show in its place.
struct QuilovantaProgram {
    // One window with the services it asks for and the recorder of what it changes.
    struct Slot final : Host, View {
        Slot(QuilovantaProgram& program, int kind) : program(program), kind(kind) {}

        std::unique_ptr<UniformSource> newSeededSource() override {
            return std::make_unique<SeededSource>(program.seed);
        }
        void showMessage(const Text& title, const Text& text) override {
            record(event(QUILOVANTA_EVENT_MESSAGE, kind, text, title));
        }
        bool showHelp(const Text& helpFile) override {
            record(event(QUILOVANTA_EVENT_HELP, kind, helpFile));
            return true;
        }
        void endProgram() override { program.ended = true; }
        void showGameWindow() override { program.open(QUILOVANTA_GAME_WINDOW); }
        void showAboutWindow() override { program.open(QUILOVANTA_ABOUT_WINDOW); }
        void closeWindow() override { program.closing = true; }

        void captionChanged() override { record(event(QUILOVANTA_EVENT_CAPTION, kind)); }
        void controlChanged(int control, Property property) override {
            Event e = event(QUILOVANTA_EVENT_CONTROL, kind);
            e.control = control;
            e.property = static_cast<int>(property);
            record(std::move(e));
        }
        void menuChanged(int menu) override {
            Event e = event(QUILOVANTA_EVENT_MENU, kind);
            e.menu = menu;
            record(std::move(e));
        }
        void focusMoved(int control) override {
            Event e = event(QUILOVANTA_EVENT_FOCUS, kind);
            e.control = control;
            record(std::move(e));
        }
        void announce(const Text& news) override {
            record(event(QUILOVANTA_EVENT_ANNOUNCE, kind, news));
        }
        void silence() override { record(event(QUILOVANTA_EVENT_SILENCE, kind)); }

        void record(Event event) { program.events.push_back(std::move(event)); }

        QuilovantaProgram& program;
        const int kind;
        std::unique_ptr<Window> window;
    };

    explicit QuilovantaProgram(std::uint64_t seed) : seed(seed) { open(QUILOVANTA_START_WINDOW); }

    // Makes a window and loads it; it becomes the open window once the handler that
    // asked for it has ended.
    void open(int kind) {
        auto slot = std::make_unique<Slot>(*this, kind);
        events.push_back(event(QUILOVANTA_EVENT_WINDOW_OPENED, kind));
        if (kind == QUILOVANTA_START_WINDOW)
            load<frmInici>(*slot);
        else if (kind == QUILOVANTA_GAME_WINDOW)
            load<FrmJoc>(*slot);
        else
            load<frmacercade>(*slot);
        (current ? next : current) = std::move(slot);
    }

    // Makes the slot's window, drawn by the slot, and opens it.
    template <class Kind> static void load(Slot& slot) {
        auto window = std::make_unique<Kind>(slot);
        window->setView(&slot);
        window->open();
        slot.window = std::move(window);
    }

    // After each input: a window that closed goes, and the program ends with its last
    // window, or at once when a handler ended it.
    void settle() {
        if (ended) {
            if (current)
                events.push_back(event(QUILOVANTA_EVENT_PROGRAM_ENDED, current->kind));
            current.reset();
            next.reset();
            return;
        }
        if (closing) {
            closing = false;
            events.push_back(event(QUILOVANTA_EVENT_WINDOW_CLOSED, current->kind));
            current = std::move(next);
            if (!current) {
                ended = true;
                events.push_back(event(QUILOVANTA_EVENT_PROGRAM_ENDED, QUILOVANTA_NO_WINDOW));
            }
        }
    }

    const Window* window() const { return current ? current->window.get() : nullptr; }
    Window* window() { return current ? current->window.get() : nullptr; }

    const std::uint64_t seed;
    std::unique_ptr<Slot> current;
    std::unique_ptr<Slot> next;
    bool closing = false;
    bool ended = false;
    std::deque<Event> events;
    Event taken; // the event last handed out, whose texts the caller reads
};

namespace {

// The open window, for a call that reads it; the program must not have ended.
const Window& openWindow(const QuilovantaProgram* program) {
    return *program->window();
}

} // namespace

extern "C" {

QuilovantaProgram* quilovanta_start(uint64_t seed) {
    return new QuilovantaProgram(seed);
}

void quilovanta_free(QuilovantaProgram* program) {
    delete program;
}

int quilovanta_window(const QuilovantaProgram* program) {
    return program->current ? program->current->kind : QUILOVANTA_NO_WINDOW;
}

void quilovanta_click(QuilovantaProgram* program, int control) {
    if (Window* window = program->window();
        window && control >= 0 && control < window->controlCount())
        window->click(control);
    program->settle();
}

void quilovanta_choose(QuilovantaProgram* program, int menu) {
    if (Window* window = program->window(); window && menu >= 0 && menu < window->menuCount())
        window->choose(menu);
    program->settle();
}

void quilovanta_edit(QuilovantaProgram* program, int control, const uint16_t* text, size_t length) {
    if (Window* window = program->window();
        window && control >= 0 && control < window->controlCount())
        window->textEdited(control, TextView(reinterpret_cast<const char16_t*>(text), length));
    program->settle();
}

void quilovanta_focus(QuilovantaProgram* program, int control) {
    if (Window* window = program->window();
        window && control >= 0 && control < window->controlCount())
        window->focusArrived(control);
}

int quilovanta_next_event(QuilovantaProgram* program, QuilovantaEvent* out) {
    if (program->events.empty())
        return 0;
    program->taken = std::move(program->events.front());
    program->events.pop_front();
    const Event& e = program->taken;
    out->kind = e.kind;
    out->window = e.window;
    out->control = e.control;
    out->menu = e.menu;
    out->property = e.property;
    out->text = units(e.text, &out->text_length);
    out->title = units(e.title, &out->title_length);
    return 1;
}

const uint16_t* quilovanta_caption(const QuilovantaProgram* program, size_t* length) {
    return units(openWindow(program).caption(), length);
}

int quilovanta_control_count(const QuilovantaProgram* program) {
    return program->window() ? openWindow(program).controlCount() : 0;
}

const uint16_t* quilovanta_text(const QuilovantaProgram* program, int control, size_t* length) {
    return units(openWindow(program).control(control).text, length);
}

int quilovanta_visible(const QuilovantaProgram* program, int control) {
    return openWindow(program).control(control).visible ? 1 : 0;
}

int quilovanta_enabled(const QuilovantaProgram* program, int control) {
    return openWindow(program).control(control).enabled ? 1 : 0;
}

int quilovanta_fore_colour(const QuilovantaProgram* program, int control) {
    return static_cast<int>(openWindow(program).control(control).fore);
}

int quilovanta_back_colour(const QuilovantaProgram* program, int control) {
    return static_cast<int>(openWindow(program).control(control).back);
}

const uint16_t* quilovanta_accessible_name(const QuilovantaProgram* program, int control,
                                           size_t* length) {
    return units(openWindow(program).control(control).accessibleName, length);
}

const uint16_t* quilovanta_accessible_description(const QuilovantaProgram* program, int control,
                                                  size_t* length) {
    return units(openWindow(program).control(control).accessibleDescription, length);
}

int quilovanta_focused(const QuilovantaProgram* program) {
    return openWindow(program).focus();
}

int quilovanta_next_focus(const QuilovantaProgram* program, int control, int forward) {
    return openWindow(program).nextInFocusOrder(control, forward != 0);
}

int quilovanta_menu_count(const QuilovantaProgram* program) {
    return program->window() ? openWindow(program).menuCount() : 0;
}

int quilovanta_menu_enabled(const QuilovantaProgram* program, int menu) {
    return openWindow(program).menu(menu).enabled ? 1 : 0;
}

int quilovanta_menu_checked(const QuilovantaProgram* program, int menu) {
    return openWindow(program).menu(menu).checked ? 1 : 0;
}

uint32_t quilovanta_text_colour(int colour, uint32_t window, uint32_t text, int high_contrast) {
    if (colour < static_cast<int>(Colour::standard) || colour > static_cast<int>(Colour::white))
        return text & 0xffffffu;
    const Rgb drawn = ColourRule(rgbOf(window), rgbOf(text), high_contrast != 0)
                          .textColour(behaviour::rgbOf(static_cast<Colour>(colour)), rgbOf(window));
    return static_cast<uint32_t>(drawn.red) << 16 | static_cast<uint32_t>(drawn.green) << 8 |
           static_cast<uint32_t>(drawn.blue);
}

void quilovanta_window_design(const QuilovantaProgram* program, QuilovantaWindowDesign* design) {
    const WindowDesign& w = openWindow(program).design();
    design->name = w.name.c_str();
    design->client_width = w.client.width;
    design->client_height = w.client.height;
    design->font_centipoints = centipoints(w.font);
    design->bold = w.font.bold;
    design->underline = w.font.underline;
    design->fixed_dialog = w.border == Border::fixedDialog;
    design->description = units(w.accessibleDescription, &design->description_length);
}

void quilovanta_control_design(const QuilovantaProgram* program, int control,
                               QuilovantaControlDesign* design) {
    const ControlDesign& c = openWindow(program).design().controls[control];
    design->name = c.name.c_str();
    design->kind = static_cast<int>(c.kind);
    design->parent = c.parent;
    design->left = c.place.left;
    design->top = c.place.top;
    design->width = c.place.width;
    design->height = c.place.height;
    design->font_centipoints = c.font ? centipoints(*c.font) : 0;
    design->bold = c.font && c.font->bold;
    design->underline = c.font && c.font->underline;
    design->centred = c.alignment == Alignment::centre;
    design->tab_index = c.tabIndex;
    design->password = c.password;
    design->default_button = c.defaultButton;
    design->cancel_button = c.cancelButton;
    design->name_says_value = c.nameSaysValue;
    design->picture = static_cast<int>(c.picture);
    design->word_wrap = c.wordWrap;
}

void quilovanta_menu_design(const QuilovantaProgram* program, int menu,
                            QuilovantaMenuDesign* design) {
    const MenuDesign& m = openWindow(program).design().menus[menu];
    design->name = m.name.c_str();
    design->caption = units(m.caption, &design->caption_length);
    design->parent = m.parent;
    design->submenu = m.submenu;
    design->checkable = m.checkable;
}

} // extern "C"
