#pragma once

#include "behaviour/text.h"

#include <optional>
#include <string>
#include <vector>

// The windows as they are designed: every control's kind, place and size in twips, font,
// text and state when its window opens, and the menu bar. One table per window, which
// every front end lays its window out from.
namespace quilovanta::behaviour {

// Places and sizes in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// "MS Sans Serif" at a point size, or the font a front end puts in its place.
struct Font {
    double points = 8.25;
    bool bold = false;
    bool underline = false;
};

enum class ControlKind { label, button, textBox, frame, pictureBox, line };
enum class Alignment { left, centre };

// A colour by what it means. `standard` is the system's own colour for that part of the
// control; the others are the design's fixed colours.
enum class Colour {
    standard,
    black,   // RGB(0, 0, 0)
    red,     // RGB(255, 0, 0): the "Ferits" counts and the reminder
    desktop, // the system's desktop colour: the "Morts" counts
    grey,    // RGB(128, 128, 128): the About window's line
    green,   // RGB(0, 255, 0): an exactly placed digit in easy mode
    white,   // RGB(255, 255, 255): the boxes after a new game's reset
};

enum class Picture { none, start, about };

struct ControlDesign {
    std::string name; // "Cmdinici"; a member of a control array: "Txtjugada1(3)"
    ControlKind kind = ControlKind::label;
    int parent = -1; // the frame that holds it, by its number; -1 for the window
    // Left, top, width and height within the parent; a line runs from (left, top) to
    // (left + width, top).
    Twips place;
    std::optional<Font> font; // none: the window's font
    Alignment alignment = Alignment::left;
    Text text; // caption or text when the window opens
    bool visible = true;
    bool enabled = true;
    // Place in the focus order, for a control that can hold the focus; -1 for one that
    // never does (labels, frames, lines).
    int tabIndex = -1;
    Colour fore = Colour::standard;
    Colour back = Colour::standard;
    bool password = false; // the text box masks its text with "*"
    // A text box whose accessible name says its value: a screen reader reads the name,
    // never the text (the tallies, whose text is empty at 0).
    bool nameSaysValue = false;
    bool defaultButton = false; // Enter clicks it
    bool cancelButton = false;  // Esc clicks it
    Picture picture = Picture::none;
    bool wordWrap = false; // a label's text runs on over several lines at word breaks
    // What a screen reader says of it. An empty name leaves the front end's own: a
    // label's visible text, a button's caption without its "&".
    Text accessibleName;
    Text accessibleDescription;
};

struct MenuDesign {
    std::string name;
    Text caption;
    int parent = -1; // the menu it is in, by its number; -1 for the menu bar
    bool submenu = false;
    bool checkable = false;
    bool checked = false;
};

// A control of `kind` at `place` with its text when the window opens, its place in the
// focus order, and what a screen reader says of it; everything else as designed by
// default (shown, enabled, the window's font, standard colours).
ControlDesign control(std::string name, ControlKind kind, Twips place, Text text, int tabIndex,
                      Text accessibleName, Text accessibleDescription);

enum class Border { sizableWithoutMaximise, fixedDialog };

struct WindowDesign {
    std::string name;
    Text caption;
    Twips client; // width and height of the client area below the menu bar
    Font font;
    Border border = Border::sizableWithoutMaximise;
    bool inTaskBar = true;
    Text accessibleDescription;
    // Controls in the order they are made, which is also the order they stack in: a
    // control made later lies over one made before it.
    std::vector<ControlDesign> controls;
    std::vector<MenuDesign> menus; // menus and items in menu order, a menu before its items
};

} // namespace quilovanta::behaviour
