/*
 * Builds the start window's design once and drives its two buttons. The constructor hands the
 * shared design to Window, open() focuses the entry button, and clicked() sends each button to its
 * handler. Each handler asks the Host either to switch to the game window or to end the program.
 */
#include "behaviour/frminici.h"

namespace quilovanta::behaviour {

namespace frminici {

namespace {

WindowDesign makeDesign() {
    WindowDesign w;
    w.name = "frmInici";
    w.caption = u"Inici del QuilovAnta";
    w.client = {0, 0, 5355, 4560};
    w.font = {8.25};
    w.accessibleDescription = u"Finestra d'inici: entra al joc o surt del programa";
    // Controls are pushed in the order of the frminici index constants, Label1 at 0 to Picture1 at
    // 5, so moving one push renumbers every control after it; labels take tab index -1.
    w.controls.push_back(control("Label1", ControlKind::label, {3480, 360, 1695, 495},
                                 u"Quilovanta", -1, {}, u"Nom del joc"));
    // back() is Label1, just pushed; this font replaces the window's 8.25 for it alone.
    w.controls.back().font = Font{13.5, true, true};
    w.controls.push_back(control("CmdEntrar", ControlKind::button, {3600, 1560, 1575, 495},
                                 u"&Entrar", 1, u"Entrar", u"Obre la finestra del joc"));
    w.controls.push_back(control("CmdSortir", ControlKind::button, {3600, 2400, 1575, 495},
                                 u"&Sortir", 2, u"Sortir", u"Surt del programa"));
    w.controls.push_back(control("Label2", ControlKind::label, {480, 3480, 2055, 255},
                                 u"Endevina el número amagat", -1, {},
                                 u"Presentació del joc, primera línia"));
    w.controls.push_back(control("Label3", ControlKind::label, {360, 3960, 2055, 255},
                                 u"de quatre xifres. Sort!", -1, {},
                                 u"Presentació del joc, segona línia"));
    w.controls.push_back(control("Picture1", ControlKind::pictureBox, {240, 240, 2655, 2775}, {}, 5,
                                 u"Imatge del Quilovanta",
                                 u"Una baldufa vermella que gira sota les quatre caselles de la "
                                 u"combinació amagada"));
    w.controls.back().picture = Picture::start;
    return w;
}

} // namespace

const WindowDesign& design() {
    // Built on the first call and shared by every frmInici made after it.
    static const WindowDesign window = makeDesign();
    return window;
}

} // namespace frminici

frmInici::frmInici(Host& host) : Window(frminici::design()), host_(host) {}

void frmInici::open() {
    setFocus(frminici::CmdEntrar);
}

void frmInici::clicked(int control) {
    if (control == frminici::CmdEntrar)
        CmdEntrar_Click();
    else if (control == frminici::CmdSortir)
        CmdSortir_Click();
}

void frmInici::CmdEntrar_Click() {
    // The game window is shown before this one closes because the Host ends the program when no
    // window is left; the reverse order would end it.
    host_.showGameWindow();
    host_.closeWindow();
}

void frmInici::CmdSortir_Click() {
    host_.endProgram();
}

} // namespace quilovanta::behaviour
