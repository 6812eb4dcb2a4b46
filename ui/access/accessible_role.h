#pragma once

#include <QAccessible>

class QLineEdit;
class QWidget;

namespace quilovanta {

// Gives `widget` the role a screen reader announces for it, where the role Qt picks for
// its class says less: a top-level plain widget reads as a "filler", a picture box as
// a "frame". Qt builds a widget's accessible object once, the first time anything asks
// for it (setting an accessible name or description does): the one built before is
// dropped, so call this before the widget is shown and anyone holds that object.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Shows `box` to assistive technology by its name, role and description alone: its
// text, selection and caret, and the events that carry their changes, stay off the
// accessibility bus. For a box that holds a secret (a password box is announced as
// one), and for a box whose accessible name says its value. Like setAccessibleRole(),
// call it before the box is shown.
void keepTextOffAccessibilityBus(QLineEdit* box);

} // namespace quilovanta
