#pragma once

#include <QAccessible>

class QWidget;

namespace quilovanta {

// Gives `widget` the role a screen reader announces for it, where the role Qt picks for
// its class says less: a top-level plain widget reads as a "filler", a picture box as
// a "frame". Call it before the widget is first shown.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace quilovanta
