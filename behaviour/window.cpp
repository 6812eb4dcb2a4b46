/*
 * Holds a window's live state: the caption, a ControlState per control, a MenuState per menu and
 * the focus, all seeded from a WindowDesign. Only a reference to the design is kept, so the design
 * must outlive the Window. Player actions are checked for reachability before they reach the
 * virtual handlers. The protected setters change state first and then tell the View, if one is
 * set, which reads the new value back. Hiding or disabling the focused control or one of its
 * frames moves the focus on as Tab would.
 */
#include "behaviour/window.h"

#include <algorithm>

namespace quilovanta::behaviour {

// controls_ and menus_ are indexed in parallel with design.controls and design.menus. Every menu
// starts enabled, whatever the design says.
Window::Window(const WindowDesign& design) : design_(design), caption_(design.caption) {
    controls_.reserve(design.controls.size());
    for (const ControlDesign& c : design.controls)
        controls_.push_back({c.text, c.visible, c.enabled, c.fore, c.back, c.accessibleName,
                             c.accessibleDescription});
    menus_.reserve(design.menus.size());
    for (const MenuDesign& m : design.menus)
        menus_.push_back({true, m.checked});
}

bool Window::canHoldFocus(int control) const {
    if (design_.controls[control].tabIndex < 0)
        return false;
    // Walks up the parent chain until a negative parent. A visible box inside a hidden or disabled
    // frame therefore fails.
    for (int c = control; c >= 0; c = design_.controls[c].parent)
        if (!controls_[c].visible || !controls_[c].enabled)
            return false;
    return true;
}

// Hidden and disabled controls are included here. std::sort is not stable, so controls with equal
// tab indices may come out in either order.
std::vector<int> Window::focusOrder() const {
    std::vector<int> order;
    for (int c = 0; c < controlCount(); ++c)
        if (design_.controls[c].tabIndex >= 0)
            order.push_back(c);
    std::sort(order.begin(), order.end(), [this](int a, int b) {
        return design_.controls[a].tabIndex < design_.controls[b].tabIndex;
    });
    return order;
}

int Window::nextInFocusOrder(int from, bool forward) const {
    const std::vector<int> order = focusOrder();
    const auto count = static_cast<int>(order.size());
    const auto at = std::find(order.begin(), order.end(), from);
    // When `from` is not in the order (-1, or a control without a tab index), start is -1 going
    // forward, so step 1 reaches order[0]. Going backward, start is 0, so step 1 reaches the last
    // entry.
    const int start = at == order.end() ? (forward ? -1 : 0) : static_cast<int>(at - order.begin());
    for (int step = 1; step <= count; ++step) {
        // C++ % can be negative, hence the double modulo. With count 4, start 0 and going
        // backward, ((0 - 1) % 4 + 4) % 4 = 3. When count is 0 the loop never runs, which avoids a
        // modulo by zero.
        const int c = order[((start + (forward ? step : -step)) % count + count) % count];
        if (canHoldFocus(c))
            return c;
    }
    return from;
}

void Window::click(int control) {
    if (canHoldFocus(control))
        clicked(control);
}

void Window::choose(int menu) {
    // Every menu up the parent chain must be enabled. Unlike click, this has no visibility to
    // check.
    for (int m = menu; m >= 0; m = design_.menus[m].parent)
        if (!menus_[m].enabled)
            return;
    chosen(menu);
}

void Window::textEdited(int control, TextView text) {
    // Only a box the player can reach takes an edit.
    if (controls_[control].text == text || !canHoldFocus(control))
        return;
    controls_[control].text = Text(text);
    changed(control);
}

void Window::focusArrived(int control) {
    // This only records the focus: the front end has already moved it, so the View is not told.
    focus_ = control;
}

void Window::setCaption(TextView caption) {
    caption_ = Text(caption);
    if (view_ != nullptr)
        view_->captionChanged();
}

void Window::setText(int control, TextView text) {
    controls_[control].text = Text(text);
    notify(control, Property::text);
    // Labels only notify the View. Text boxes also raise their Change event, even for text set by
    // the program.
    if (design_.controls[control].kind == ControlKind::textBox)
        changed(control);
}

void Window::setVisible(int control, bool visible) {
    // The property change reaches the View before any focusMoved that passFocusOn causes.
    controls_[control].visible = visible;
    notify(control, Property::visible);
    passFocusOn(control);
}

void Window::setEnabled(int control, bool enabled) {
    controls_[control].enabled = enabled;
    notify(control, Property::enabled);
    passFocusOn(control);
}

void Window::setBack(int control, Colour colour) {
    controls_[control].back = colour;
    notify(control, Property::back);
}

void Window::setAccessibleName(int control, TextView name) {
    controls_[control].accessibleName = Text(name);
    notify(control, Property::accessibleName);
}

void Window::setFocus(int control) {
    focus_ = control;
    if (view_ != nullptr)
        view_->focusMoved(control);
}

void Window::setMenuEnabled(int menu, bool enabled) {
    menus_[menu].enabled = enabled;
    if (view_ != nullptr)
        view_->menuChanged(menu);
}

void Window::setChecked(int menu, bool checked) {
    menus_[menu].checked = checked;
    if (view_ != nullptr)
        view_->menuChanged(menu);
}

void Window::announce(const Text& news) {
    if (view_ != nullptr)
        view_->announce(news);
}

void Window::silence() {
    if (view_ != nullptr)
        view_->silence();
}

void Window::notify(int control, Property property) {
    if (view_ != nullptr)
        view_->controlChanged(control, property);
}

void Window::passFocusOn(int control) {
    if (focus_ < 0)
        return;
    // This acts only when `control` is the focused control or one of its ancestors. Hiding frame
    // 2, which holds focused box 5, moves the focus to the next reachable control after 5. If
    // nothing is reachable, nextInFocusOrder returns focus_ itself, and setFocus still tells the
    // View.
    for (int c = focus_; c >= 0; c = design_.controls[c].parent) {
        if (c == control && !canHoldFocus(focus_)) {
            setFocus(nextInFocusOrder(focus_, true));
            return;
        }
    }
}

} // namespace quilovanta::behaviour
