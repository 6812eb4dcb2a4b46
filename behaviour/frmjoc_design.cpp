/*
 * Builds the game window's design once: 88 controls and 23 menus, pushed in exactly the order that
 * the index constants of frmjoc_design.h assume, so the header's control N is the Nth push. Small
 * helpers add the per-kind fields on top of control(), and rowTop and boxLeft lay the board out in
 * twips, 360 apart per row and per box. The guess boxes, row numbers and end-of-game panel start
 * hidden; FrmJoc shows, enables and fills them as a game runs.
 */
#include "behaviour/frmjoc_design.h"

#include "behaviour/spoken.h"

#include <string>

namespace quilovanta::behaviour::frmjoc {

namespace {

constexpr Font kWindowFont{9.75};
constexpr Font kSmallFont{8.25};
constexpr Font kFrameFont{9.75, true};
constexpr Font kCodeFont{13.5};

// Gives the design name of an array element: indexed("Txtnum", 2) is "Txtnum(2)".
std::string indexed(const std::string& name, int index) {
    return name + '(' + std::to_string(index) + ')';
}

Text number(int value) {
    return fromAscii(std::to_string(value));
}

// Row 1 starts at 960 and each row lies 360 lower, so row 10 sits at 4200; the row labels use the
// same tops.
int rowTop(int row) {
    return 960 + 360 * (row - 1);
}
// Index 3 is leftmost at 480 and index 0 rightmost at 1560, matching the board's right-to-left
// indexing.
int boxLeft(int index) {
    return 480 + 360 * (3 - index);
}

// The button lies directly on the window unless parent names a frame already pushed; it is given
// no accessible name of its own.
ControlDesign button(std::string name, Twips place, Font font, Text caption, int tabIndex,
                     Text description, int parent = -1) {
    ControlDesign c = control(std::move(name), ControlKind::button, place, std::move(caption),
                              tabIndex, {}, std::move(description));
    c.parent = parent;
    c.font = font;
    return c;
}

ControlDesign label(std::string name, Twips place, Font font, Alignment alignment, Text caption,
                    Text description, int parent = -1) {
    ControlDesign c = control(std::move(name), ControlKind::label, place, std::move(caption), -1,
                              {}, std::move(description));
    c.parent = parent;
    c.font = font;
    c.alignment = alignment;
    return c;
}

ControlDesign textBox(std::string name, Twips place, Font font, Alignment alignment, int tabIndex,
                      Text accessibleName, Text description) {
    ControlDesign c = control(std::move(name), ControlKind::textBox, place, {}, tabIndex,
                              std::move(accessibleName), std::move(description));
    c.font = font;
    c.alignment = alignment;
    return c;
}

ControlDesign frame(std::string name, Twips place, Text caption, Text description) {
    ControlDesign c = control(std::move(name), ControlKind::frame, place, std::move(caption), -1,
                              {}, std::move(description));
    c.font = kFrameFont;
    return c;
}

std::vector<ControlDesign> controls() {
    std::vector<ControlDesign> c;
    c.reserve(kControls);
    c.push_back(button("Cmdinici", {2400, 360, 2295, 375}, kSmallFont, u"&INICI JOC", 0,
                       spoken::startButtonDescription()));
    c.push_back(textBox("txtguanyades", {5520, 4560, 375, 375}, kSmallFont, Alignment::left, 1,
                        spoken::wonTally(0), spoken::wonTallyDescription()));
    // The tally's name carries its count, starting at 0; FrmJoc renames it on load and after each
    // won or lost game.
    c.back().nameSaysValue = true;
    c.push_back(textBox("txtperdudes", {6720, 4560, 375, 375}, kSmallFont, Alignment::left, 2,
                        spoken::lostTally(0), spoken::lostTallyDescription()));
    c.back().nameSaysValue = true;
    c.push_back(label("Label1", {5280, 4200, 975, 255}, kSmallFont, Alignment::left, u"Guanyades",
                      spoken::wonCaptionDescription()));
    c.push_back(label("Label2", {6480, 4200, 735, 255}, kSmallFont, Alignment::left, u"Perdudes",
                      spoken::lostCaptionDescription()));
    c.push_back(frame("Frmsolucio", {5280, 3000, 2055, 975}, u"Solució...",
                      spoken::solutionFrameDescription()));
    // Its parent is Frmsolucio, index 5, which is pushed just before it, so the parent index
    // already exists.
    c.push_back(button("CmdSolucio", {480, 360, 1095, 375}, kWindowFont, u"&Solució", 60,
                       spoken::solutionButtonDescription(), Frmsolucio));
    c.push_back(frame("Frmqualificacio", {5280, 240, 2055, 975}, u"Qualificació...",
                      spoken::verdictFrameDescription()));
    // The verdict frame, the question frame and Cmdyes and Cmdno stay hidden until showPanel shows
    // them at the end of a game.
    c.back().visible = false;
    c.push_back(label("Lblqualificacio", {240, 360, 1575, 375}, kWindowFont, Alignment::left, {},
                      spoken::verdictDescription(), Frmqualificacio));
    c.push_back(frame("Frmpartides", {5280, 1560, 2055, 1095}, u"Mes partides...",
                      spoken::questionFrameDescription()));
    c.back().visible = false;
    // The two buttons belong to the window and lie in front of the frame.
    c.push_back(button("Cmdyes", {5640, 2040, 495, 375}, kWindowFont, u"&Si", 64,
                       spoken::yesButtonDescription()));
    c.back().visible = false;
    c.push_back(button("Cmdno", {6600, 2040, 495, 375}, kWindowFont, u"&No", 65,
                       spoken::noButtonDescription()));
    c.back().visible = false;
    c.push_back(label("Label3", {2040, 4680, 2415, 255}, kWindowFont, Alignment::left,
                      u"    Morts                  Ferits", spoken::columnsDescription()));
    c.push_back(label("Lblrecordatori", {120, 5160, 7335, 375}, kWindowFont, Alignment::centre,
                      u"               Recorda que els nombres que introdueixis no es poden "
                      u"repetir",
                      spoken::reminderDescription()));
    c.back().fore = Colour::red;

    // Txtnum(i) takes tab index 5 + i, from 5 to 8; password keeps the code's digits from being
    // shown.
    for (int i = 0; i < kBoxes; ++i) {
        c.push_back(textBox(indexed("Txtnum", i), {boxLeft(i), 360, 375, 375}, kCodeFont,
                            Alignment::centre, 5 + i, spoken::codeBoxName(positionFromLeft(i)),
                            spoken::codeBoxDescription(positionFromLeft(i))));
        c.back().password = true;
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int i = 0; i < kBoxes; ++i) {
            // The tab index 9 + 4 * (row - 1) + i runs from 9 to 48 and rises with i within a row,
            // so the rightmost box comes first in the tab order: row 2, index 1 is 14. Spoken
            // positions count from the left, so index 3 is position 1.
            c.push_back(textBox(indexed("Txtjugada" + std::to_string(row), i),
                                {boxLeft(i), rowTop(row), 375, 375}, kSmallFont, Alignment::centre,
                                9 + kBoxes * (row - 1) + i,
                                spoken::guessBoxName(row, positionFromLeft(i)),
                                spoken::guessBoxDescription(row, positionFromLeft(i))));
            // All 40 boxes start hidden; Cmdinici_Click shows the rows up to the chosen number of
            // plays.
            c.back().visible = false;
        }
    }
    for (int k = 0; k < kRows; ++k) {
        // Row k + 1 gets three consecutive indices, its number label, then Lblmorts and Lblferits,
        // matching Label(k) = 58 + 3k. Only the number starts hidden; the score labels are visible
        // but empty until the row is scored.
        c.push_back(label(indexed("Label", k), {120, rowTop(k + 1), 255, 255}, kWindowFont,
                          Alignment::left, number(k + 1), spoken::rowNumberDescription(k + 1)));
        c.back().visible = false;
        c.push_back(label(indexed("Lblmorts", k), {2160, rowTop(k + 1), 615, 255}, kWindowFont,
                          Alignment::centre, {}, spoken::mortsDescription(k + 1)));
        c.back().fore = Colour::desktop;
        c.push_back(label(indexed("Lblferits", k), {3360, rowTop(k + 1), 855, 255}, kWindowFont,
                          Alignment::centre, {}, spoken::feritsDescription(k + 1)));
        c.back().fore = Colour::red;
    }
    return c;
}

MenuDesign menu(std::string name, Text caption, int parent, bool submenu = true) {
    // menu, item and checkItem differ only in their last three fields: item clears the fourth, and
    // checkItem sets the fifth and passes checked as the sixth.
    return {std::move(name), std::move(caption), parent, submenu, false, false};
}

MenuDesign item(std::string name, Text caption, int parent) {
    return {std::move(name), std::move(caption), parent, false, false, false};
}

MenuDesign checkItem(std::string name, Text caption, int parent, bool checked) {
    return {std::move(name), std::move(caption), parent, false, true, checked};
}

// No caption carries an access key or a shortcut, and there are no separators.
std::vector<MenuDesign> menus() {
    std::vector<MenuDesign> m;
    m.reserve(kMenus);
    // Each parent is the index of an entry already pushed, and -1 marks a top-level menu.
    m.push_back(menu("MNUFITXER", u"Fitxer", -1));
    m.push_back(item("MNUEND", u"End", MNUFITXER));
    m.push_back(menu("MNUJOC", u"Joc", -1));
    m.push_back(menu("MNUJUGADES", u"Nº de jugades", MNUJOC));
    // numero(n) is entry 3 + n. Its caption is the bare number, which numero_Click reads back as
    // the count of plays, and 5 starts checked.
    for (int n = 1; n <= 10; ++n)
        m.push_back(checkItem(indexed("numero", n), number(n), MNUJUGADES, n == 5));
    m.push_back(menu("MNUMODE", u"Generar nombre", MNUJOC));
    m.push_back(checkItem(indexed("MNUGENERA", 1), u"Manual", MNUMODE, false));
    // Automatic here and Dificil below start checked in the design.
    m.push_back(checkItem(indexed("MNUGENERA", 2), u"Automatic", MNUMODE, true));
    m.push_back(menu("MNUDIFICULTAT", u"Dificultat", MNUJOC));
    m.push_back(checkItem("MNUDIFICIL", u"Dificil", MNUDIFICULTAT, true));
    m.push_back(checkItem("MNUFACIL", u"Facil", MNUDIFICULTAT, false));
    m.push_back(menu("MNUAJUDA", u"Ajuda", -1));
    m.push_back(item("MNUINSTRUCCIONS", u"Instruccions", MNUAJUDA));
    m.push_back(item("MNUREFERENT", u"Referent a...", MNUAJUDA));
    return m;
}

WindowDesign makeDesign() {
    WindowDesign w;
    w.name = "FrmJoc";
    w.caption = u"Quilovanta";
    w.client = {0, 0, 7605, 5760};
    w.font = kWindowFont;
    w.accessibleDescription = spoken::windowDescription();
    w.controls = controls();
    w.menus = menus();
    return w;
}

} // namespace

const WindowDesign& design() {
    // Built on the first call and shared by every FrmJoc.
    static const WindowDesign window = makeDesign();
    return window;
}

} // namespace quilovanta::behaviour::frmjoc
