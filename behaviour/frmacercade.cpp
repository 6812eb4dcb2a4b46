#include "behaviour/frmacercade.h"

#include "behaviour/application.h"

namespace quilovanta::behaviour {

namespace acercade {

namespace {

// The labels' text is black.
ControlDesign blackLabel(const char* name, Twips place, Text text, Text description) {
    ControlDesign c =
        control(name, ControlKind::label, place, std::move(text), -1, {}, std::move(description));
    c.fore = Colour::black;
    return c;
}

WindowDesign makeDesign() {
    WindowDesign w;
    w.name = "frmacercade";
    w.caption = u"AcErCa De QuIlOvAnTa..."; // replaced when the window loads
    w.client = {0, 0, 5730, 2445};
    w.font = {8.25};
    w.border = Border::fixedDialog;
    w.inTaskBar = false;
    w.accessibleDescription = u"Quant al joc: el seu títol i de què va";
    w.controls.push_back(control("Picture1", ControlKind::pictureBox, {240, 240, 1095, 975}, {}, 4,
                                 u"Imatge de baldufes",
                                 u"Baldufes vermelles que giren sobre un fons blau quadriculat"));
    w.controls.back().picture = Picture::about;
    w.controls.push_back(control("cmdOK", ControlKind::button, {4320, 1920, 1245, 345}, u"Aceptar",
                                 0, u"Aceptar", u"Tanca aquesta finestra"));
    w.controls.back().defaultButton = true;
    w.controls.back().cancelButton = true;
    // A solid grey line one pixel wide, from (120, 1680) to (5070, 1680).
    w.controls.push_back(control("Line1", ControlKind::line, {120, 1680, 5070 - 120, 0}, {}, -1,
                                 u"Línia separadora",
                                 u"Separa la descripció del joc de l'advertiment"));
    w.controls.back().fore = Colour::grey;
    w.controls.push_back(
        blackLabel("lblDescription", {1680, 840, 3885, 810},
                   u"Intenta adivinar amb el nombre d'intents que tu volguis el numero,generat "
                   u"aleatoriament, que amagen les 4 caselles de dalt.",
                   u"De què va el joc"));
    w.controls.back().wordWrap = true;
    w.controls.push_back(blackLabel("lblTitle", {1560, 240, 3885, 480},
                                    u"Quilovanta 1.0", // replaced when the window loads
                                    u"Títol del programa"));
    w.controls.push_back(blackLabel("lblDisclaimer", {240, 1920, 3390, 345},
                                    u"Advertencia:  Pot crear adicció", u"Advertiment"));
    return w;
}

} // namespace

const WindowDesign& design() {
    static const WindowDesign window = makeDesign();
    return window;
}

} // namespace acercade

frmacercade::frmacercade(Host& host) : Window(acercade::design()), host_(host) {}

void frmacercade::open() {
    Form_Load();
    setFocus(acercade::cmdOK);
}

void frmacercade::clicked(int control) {
    if (control == acercade::cmdOK)
        cmdOK_Click();
}

void frmacercade::Form_Load() {
    setCaption(u"Acerca de " + Text(kApplicationTitle));
    setText(acercade::lblTitle, kApplicationTitle);
}

void frmacercade::cmdOK_Click() {
    host_.closeWindow();
}

} // namespace quilovanta::behaviour
