#include "behaviour/frmjoc.h"

#include "behaviour/application.h"
#include "behaviour/spoken.h"
#include "core/scoring.h"
#include "core/secret_code.h"

#include <array>

namespace quilovanta::behaviour {

using namespace frmjoc;

namespace {

Text shown(Number value) {
    return fromAscii(formatNombre(value));
}

} // namespace

FrmJoc::FrmJoc(Host& host) : Window(frmjoc::design()), host_(host) {}

void FrmJoc::open() {
    Form_Load();
    setFocus(Cmdinici);
}

void FrmJoc::clicked(int control) {
    switch (control) {
    case Cmdinici:
        Cmdinici_Click();
        break;
    case CmdSolucio:
        CmdSolucio_Click();
        break;
    case Cmdyes:
        Cmdyes_Click();
        break;
    case Cmdno:
        cmdno_Click();
        break;
    default:
        break;
    }
}

void FrmJoc::chosen(int menu) {
    if (menu >= numero(1) && menu <= numero(10))
        numero_Click(static_cast<Number>(menu - numero(0)));
    else if (menu == MNUGENERA(1) || menu == MNUGENERA(2))
        MNUGENERA_Click(static_cast<Number>(menu - MNUGENERA(0)));
    else if (menu == MNUDIFICIL)
        MNUDIFICIL_Click();
    else if (menu == MNUFACIL)
        MNUFACIL_Click();
    else if (menu == MNUEND)
        MNUEND_Click();
    else if (menu == MNUINSTRUCCIONS)
        MNUINSTRUCCIONS_Click();
    else if (menu == MNUREFERENT)
        MNUREFERENT_Click();
}

void FrmJoc::changed(int control) {
    if (!isGuessBox(control))
        return; // the code boxes and the tally boxes have no Change handler
    using RowEntry = void (FrmJoc::*)(Number);
    static constexpr std::array<RowEntry, kRows> rowEntries = {
        &FrmJoc::Txtjugada1_Change, &FrmJoc::Txtjugada2_Change, &FrmJoc::Txtjugada3_Change,
        &FrmJoc::Txtjugada4_Change, &FrmJoc::Txtjugada5_Change, &FrmJoc::Txtjugada6_Change,
        &FrmJoc::Txtjugada7_Change, &FrmJoc::Txtjugada8_Change, &FrmJoc::Txtjugada9_Change,
        &FrmJoc::Txtjugada10_Change};
    (this->*rowEntries[rowOf(control) - 1])(static_cast<Number>(indexOf(control)));
}

void FrmJoc::setSettingsMenusEnabled(bool enabled) {
    setMenuEnabled(MNUJUGADES, enabled);
    setMenuEnabled(MNUMODE, enabled);
    setMenuEnabled(MNUDIFICULTAT, enabled);
}

void FrmJoc::Form_Load() {
    loadState(state_, control(txtguanyades).text, control(txtperdudes).text,
              [this] { source_ = host_.newSeededSource(); });
    setVisible(Lblrecordatori, false);
    nameTalliesByValue();
}

void FrmJoc::Cmdinici_Click() {
    const Code code = drawCode(*source_);
    for (int i = 0; i < kBoxes; ++i)
        setText(Txtnum(i), code[i]);
    setSettingsMenusEnabled(false);
    setVisible(Lblrecordatori, true);
    for (int row = 1; row <= state_.jugades; ++row) {
        for (int i = 0; i < kBoxes; ++i) {
            setVisible(Txtjugada(row, i), true);
            setEnabled(Txtjugada(row, i), false);
        }
    }
    for (int k = 0; k < state_.jugades; ++k)
        setVisible(Label(k), true);
    for (int i = 0; i < kBoxes; ++i)
        setEnabled(Txtnum(i), false);
    // The first box takes the focus before the focused button is disabled: otherwise the
    // focus would pass through the next control in the focus order, the won-games tally,
    // and a screen reader would start to say it.
    openWithNews(1, spoken::reminder());
    setEnabled(Cmdinici, false);
}

void FrmJoc::Txtjugada1_Change(Number Index) {
    rowChange(1, Index);
}
void FrmJoc::Txtjugada2_Change(Number Index) {
    rowChange(2, Index);
}
void FrmJoc::Txtjugada3_Change(Number Index) {
    rowChange(3, Index);
}
void FrmJoc::Txtjugada4_Change(Number Index) {
    rowChange(4, Index);
}
void FrmJoc::Txtjugada5_Change(Number Index) {
    rowChange(5, Index);
}
void FrmJoc::Txtjugada6_Change(Number Index) {
    rowChange(6, Index);
}
void FrmJoc::Txtjugada7_Change(Number Index) {
    rowChange(7, Index);
}
void FrmJoc::Txtjugada8_Change(Number Index) {
    rowChange(8, Index);
}
void FrmJoc::Txtjugada9_Change(Number Index) {
    rowChange(9, Index);
}
void FrmJoc::Txtjugada10_Change(Number Index) {
    rowChange(10, Index);
}

// The row handler: takes one entry per box from left to right and scores the row
// when its rightmost box (index 0) is filled.
void FrmJoc::rowChange(int row, Number Index) {
    if (control(Txtjugada(row, Index)).text.empty())
        return; // the program emptied the box
    state_.morts = 0;
    state_.ferits = 0;
    // The box to the right opens and takes the focus before the filled box closes, so
    // the focus goes straight from one box to the next instead of passing through the
    // next control in the focus order (which a screen reader would announce).
    const int filled = Txtjugada(row, Index);
    --Index;
    if (Index >= 0) {
        setEnabled(Txtjugada(row, Index), true);
        setFocus(Txtjugada(row, Index));
        setEnabled(filled, false);
        // The first box has given its news; the focus has left it, so the change of
        // name is not read out.
        if (filled == Txtjugada(row, 3))
            setAccessibleName(filled, spoken::guessBoxName(row, 1));
        return;
    }

    // The row is full: it is scored.
    CodeView secret;
    CodeView guess;
    for (int i = 0; i < kBoxes; ++i) {
        secret[i] = control(Txtnum(i)).text;
        guess[i] = control(Txtjugada(row, i)).text;
    }
    const Score score = puntuaJugada(secret, guess);
    const bool lastRow = row == kRows || !control(Txtjugada(row + 1, 3)).visible;
    const Outcome outcome = resultatJugada(score.morts, lastRow);
    // The focus moves before the filled box closes, for the same reason as above: to the
    // next row when the game goes on, and to "&Si" when it ends, where the player's next
    // act is and where Enter answers the panel's question.
    if (outcome == Outcome::continua) {
        openWithNews(row + 1, spoken::scoredRow(row, score.morts, score.ferits));
    } else {
        setVisible(Cmdyes, true);
        setFocus(Cmdyes);
    }
    setEnabled(filled, false);

    for (int i = 0; i < kBoxes; ++i)
        if (score.exact[i] && state_.dificil == 0)
            setBack(Txtjugada(row, i), Colour::green);
    state_.morts = score.morts;
    comprueba();
    state_.ferits = score.ferits;
    setText(Lblmorts(row - 1), shown(state_.morts));
    setText(Lblferits(row - 1), shown(state_.ferits));

    switch (outcome) {
    case Outcome::guanyada:
        break; // comprueba has shown the win
    case Outcome::continua:
        break; // the next row is open
    case Outcome::perduda:
        showPanel(u"Otra vez sera...");
        recordOutcome(state_, Outcome::perduda);
        setText(txtperdudes, shown(state_.perdudes));
        nameTalliesByValue();
        break;
    }
    if (outcome != Outcome::continua)
        announceGameOver(row);
}

void FrmJoc::comprueba() {
    if (state_.morts != 4)
        return;
    showPanel(u"El mejor");
    recordOutcome(state_, Outcome::guanyada);
    setText(txtguanyades, shown(state_.guanyades));
    nameTalliesByValue();
    for (int i = 0; i < kBoxes; ++i)
        for (int row = 1; row <= kRows; ++row)
            setEnabled(Txtjugada(row, i), false);
}

void FrmJoc::showPanel(TextView verdict) {
    setVisible(Frmpartides, true);
    setVisible(Frmqualificacio, true);
    setVisible(Cmdyes, true);
    setVisible(Cmdno, true);
    setText(Lblqualificacio, verdict);
}

// Opens the first box of `row`, whose name carries `news` for as long as it waits for
// its entry, and gives it the focus: the screen reader says the news first.
void FrmJoc::openWithNews(int row, const Text& news) {
    const int first = Txtjugada(row, 3);
    setAccessibleName(first, spoken::withNews(news, spoken::guessBoxName(row, 1)));
    setEnabled(first, true);
    setFocus(first);
}

void FrmJoc::nameTalliesByValue() {
    setAccessibleName(txtguanyades, spoken::wonTally(state_.guanyades));
    setAccessibleName(txtperdudes, spoken::lostTally(state_.perdudes));
}

void FrmJoc::announceGameOver(int row) {
    announce(spoken::gameOver(control(Lblqualificacio).text, row, state_.morts, state_.ferits,
                              state_.guanyades, state_.perdudes));
}

void FrmJoc::Cmdyes_Click() {
    renacimiento();
}

void FrmJoc::cmdno_Click() {
    host_.endProgram();
    return; // nothing of the window runs after the end
}

void FrmJoc::CmdSolucio_Click() {
    const Text code = control(Txtnum(3)).text + control(Txtnum(2)).text + control(Txtnum(1)).text +
                      control(Txtnum(0)).text;
    host_.showMessage(Text(kApplicationTitle), code);
}

// The new-game reset: hides and empties the rows of the finished game and gives back
// the controls that a game locks.
void FrmJoc::renacimiento() {
    setEnabled(Cmdinici, true);
    // Straight to the start button: hiding the focused "&Si" first would pass the focus
    // to "&No" on its way.
    setFocus(Cmdinici);
    setSettingsMenusEnabled(true);
    setVisible(Frmpartides, false);
    setVisible(Frmqualificacio, false);
    setVisible(Cmdyes, false);
    setVisible(Cmdno, false);
    silence();
    for (int i = 0; i < kBoxes; ++i) {
        for (int row = 1; row <= state_.jugades; ++row) {
            setEnabled(Txtjugada(row, i), true);
            setVisible(Txtjugada(row, i), false);
            setText(Txtjugada(row, i), {}); // the row handler ignores an empty text
        }
    }
    for (int i = 0; i < kBoxes; ++i)
        for (int row = 1; row <= kRows; ++row)
            setBack(Txtjugada(row, i), Colour::white);
    for (int k = 0; k < kRows; ++k) {
        setText(Lblmorts(k), {});
        setText(Lblferits(k), {});
    }
    for (int i = 0; i < kBoxes; ++i)
        setText(Txtnum(i), {});
}

void FrmJoc::numero_Click(Number index) {
    setChecked(numero(state_.jugades), false);
    state_.jugades = readNumber(design().menus[numero(index)].caption);
    setChecked(numero(index), true);
}

void FrmJoc::MNUGENERA_Click(Number index) {
    setChecked(MNUGENERA(state_.modeGenera), false);
    state_.modeGenera = index;
    setChecked(MNUGENERA(index), true);
}

void FrmJoc::MNUDIFICIL_Click() {
    setChecked(MNUFACIL, false);
    state_.dificil = 1;
    setChecked(MNUDIFICIL, true);
}

void FrmJoc::MNUFACIL_Click() {
    setChecked(MNUDIFICIL, false);
    state_.dificil = 0;
    setChecked(MNUFACIL, true);
}

void FrmJoc::MNUEND_Click() {
    host_.endProgram();
    return; // nothing of the window runs after the end
}

void FrmJoc::MNUINSTRUCCIONS_Click() {
    setApplicationHelpFile(u"ajuda.hlp");
    const Text helpFile = applicationHelpFile();
    static_cast<void>(host_.showHelp(helpFile)); // the answer is ignored
}

void FrmJoc::MNUREFERENT_Click() {
    host_.showAboutWindow();
    host_.closeWindow(); // the window and its state are discarded
}

} // namespace quilovanta::behaviour
