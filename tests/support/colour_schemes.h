#pragma once

// Colour schemes as they reach a Qt program from a desktop, for the tests of the fixed
// text colours.

#include <QColor>
#include <QPalette>

namespace quilovanta::testing {

// Every colour group takes the scheme's window, field and text colours; a disabled text
// is dimmed towards the window.
inline QPalette schemePalette(const QColor& window, const QColor& field, const QColor& text,
                              const QColor& dimmed) {
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor& shown = group == QPalette::Disabled ? dimmed : text;
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Base, group == QPalette::Disabled ? window : field);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, shown);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, shown);
    }
    return palette;
}

// A dark scheme, as GTK's dark Adwaita gives it: light text on dark grey.
inline QPalette darkScheme() {
    return schemePalette(QColor(53, 53, 53), QColor(45, 45, 45), QColor(238, 238, 236),
                         QColor(145, 145, 144));
}

// A high-contrast scheme, white on black, as GTK's HighContrastInverse and Windows'
// "High Contrast Black" give it.
inline QPalette whiteOnBlackScheme() {
    return schemePalette(QColor(0, 0, 0), QColor(0, 0, 0), QColor(255, 255, 255),
                         QColor(0, 255, 0));
}

// A high-contrast scheme, black on white, as GTK's HighContrast and Windows' "High
// Contrast White" give it.
inline QPalette blackOnWhiteScheme() {
    return schemePalette(QColor(255, 255, 255), QColor(255, 255, 255), QColor(0, 0, 0),
                         QColor(96, 0, 0));
}

} // namespace quilovanta::testing
