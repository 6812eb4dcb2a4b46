#pragma once

#include "behaviour/design.h"
#include "behaviour/text.h"

#include <vector>

namespace quilovanta::behaviour {

// What can change of a control while its window is open.
enum class Property { text, visible, enabled, back, accessibleName };

// A control's state: its design state when the window opens, changed by the handlers
// and by what the player types.
struct ControlState {
    Text text;
    bool visible = true;
    bool enabled = true;
    Colour fore = Colour::standard;
    Colour back = Colour::standard;
    Text accessibleName;
    Text accessibleDescription;
};

struct MenuState {
    bool enabled = true;
    bool checked = false;
};

// What a front end draws: it is told of every change the moment the window makes it,
// in the window's own order, and reads the new value from the window.
class View {
public:
    virtual ~View() = default;
    virtual void captionChanged() = 0;
    virtual void controlChanged(int control, Property property) = 0;
    virtual void menuChanged(int menu) = 0;
    virtual void focusMoved(int control) = 0;
    // News for a screen reader that no move of the focus carries, said at once.
    virtual void announce(const Text& news) = 0;
    // No news until the next.
    virtual void silence() = 0;
};

// The behaviour of one window, without any toolkit: the state of its caption, controls,
// menus and focus, changed by its handlers. A front end shows that state through a View
// and passes on what the player does: a click, a menu item chosen, a box's text edited,
// the focus moved.
class Window {
public:
    explicit Window(const WindowDesign& design);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const WindowDesign& design() const { return design_; }
    // The front end that draws the window, or none.
    void setView(View* view) { view_ = view; }

    const Text& caption() const { return caption_; }
    const ControlState& control(int control) const { return controls_[control]; }
    const MenuState& menu(int menu) const { return menus_[menu]; }
    int controlCount() const { return static_cast<int>(controls_.size()); }
    int menuCount() const { return static_cast<int>(menus_.size()); }
    // The control that holds the keyboard focus; -1 for none.
    int focus() const { return focus_; }
    // Shown, enabled, and shown and enabled within its frame: the player can reach it.
    bool canHoldFocus(int control) const;
    // The controls that can ever hold the focus, in the focus order (ascending tab index).
    std::vector<int> focusOrder() const;
    // The control that the Tab key (or Shift+Tab) reaches from `from`, in the focus order,
    // passing over controls that cannot hold the focus; `from` itself when none can.
    int nextInFocusOrder(int from, bool forward) const;

    // What the player does.
    // A click of a button, or its access key, or Enter or the space bar on it.
    void click(int control);
    // A menu item chosen.
    void choose(int menu);
    // The player changed the text of a box, by typing, pasting, deleting or an input
    // method; the front end has already shown it.
    void textEdited(int control, TextView text);
    // The player moved the focus, with the Tab key or the mouse.
    void focusArrived(int control);

protected:
    // A click's handler, and a menu item's.
    virtual void clicked(int control) = 0;
    virtual void chosen(int menu) = 0;
    // The Change event of a text box: raised by every change of its text, the program's
    // own included.
    virtual void changed(int control) = 0;

    void setCaption(TextView caption);
    // Sets a text box's text or a label's caption, and raises the box's Change event.
    void setText(int control, TextView text);
    void setVisible(int control, bool visible);
    void setEnabled(int control, bool enabled);
    void setBack(int control, Colour colour);
    void setAccessibleName(int control, TextView name);
    void setFocus(int control);
    void setMenuEnabled(int menu, bool enabled);
    void setChecked(int menu, bool checked);
    void announce(const Text& news);
    void silence();

private:
    void notify(int control, Property property);
    // A focused control that can no longer hold the focus passes it on, as Tab would.
    void passFocusOn(int control);

    const WindowDesign& design_;
    Text caption_;
    std::vector<ControlState> controls_;
    std::vector<MenuState> menus_;
    int focus_ = -1;
    View* view_ = nullptr;
};

} // namespace quilovanta::behaviour
