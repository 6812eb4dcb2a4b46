/*
 * Holds the rules of the game window as plain state: phase, settings fields, box texts, enablement
 * and colours, the focus, and counts of calls to outside services. Actions enter through typeKey,
 * paste, pressReturn, tab, click, choose and the other key methods. These either edit the free
 * boxes directly or go through activate and enter to start, score, finish and reset a game. A game
 * moves from waiting to playing to over, and back to waiting by reset; each row is filled from box
 * 3 down to box 0 before it is scored. Checks read the result through visible, enabled,
 * itemChecked and the public fields.
 */
#include "tests/model/window_model.h"

#include "core/number.h"
#include "core/scoring.h"
#include "core/secret_code.h"

namespace modeltest {

using namespace quilovanta;

namespace {

// Borrows the QString's UTF-16 data, so the view holds only while that text lives unchanged; score
// uses it within one call.
std::u16string_view view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString shown(Number value) {
    return QString::fromStdString(formatNombre(value));
}

} // namespace

std::array<std::array<bool, 4>, 10> WindowModel::allBoxes(bool value) {
    std::array<std::array<bool, 4>, 10> boxes{};
    for (auto& row : boxes)
        row.fill(value);
    return boxes;
}

// Guess boxes are hidden while waiting and beyond the game's rows, e.g. with 6 rows, row 7 is
// hidden. The yes and no buttons appear only when the game is over.
bool WindowModel::visible(int c) const {
    if (control::isGuessBox(c))
        return phase != Phase::waiting && control::rowOf(c) <= gameRows;
    if (c == control::cmdyes || c == control::cmdno)
        return phase == Phase::over;
    return true;
}

// The code boxes are editable only until the first game starts, because reset leaves started set.
bool WindowModel::enabled(int c) const {
    if (c == control::cmdinici)
        return phase == Phase::waiting;
    if (c >= control::txtnum(0) && c <= control::txtnum(3))
        return !started;
    if (control::isGuessBox(c))
        return boxEnabled[control::rowOf(c) - 1][control::indexOf(c)];
    return true;
}

// Wraps round both ways; the second modulo keeps a backward step in range, so backward from 0
// gives control::count - 1. If no other control can hold the focus, it stays where it was.
int WindowModel::nextInFocusOrder(int from, bool forward) const {
    for (int step = 1; step <= control::count; ++step) {
        const int c =
            ((from + (forward ? step : -step)) % control::count + control::count) % control::count;
        if (canHoldFocus(c))
            return c;
    }
    return from;
}

// Items from numero(1) through facil follow the settings' enabled flag; any other item is always
// enabled.
bool WindowModel::itemEnabled(int menuItem) const {
    return (menuItem >= item::numero(1) && menuItem <= item::facil) ? settingsEnabled() : true;
}

// The numero item checked is the one whose number equals jugades, and the genera item is the one
// whose offset from genera(0) equals modeGenera. dificil 1 checks dificil and 0 checks facil; any
// other item is never checked.
bool WindowModel::itemChecked(int menuItem) const {
    if (menuItem >= item::numero(1) && menuItem <= item::numero(10))
        return menuItem == fields.jugades;
    if (menuItem == item::genera(1) || menuItem == item::genera(2))
        return menuItem - item::genera(0) == fields.modeGenera;
    if (menuItem == item::dificil)
        return fields.dificil == 1;
    if (menuItem == item::facil)
        return fields.dificil == 0;
    return false;
}

// Only the two tallies and four code boxes are free text boxes. Guess boxes and buttons give null,
// which the key methods use to tell them apart.
FreeBox* WindowModel::freeBox(int c) {
    if (c == control::txtguanyades)
        return &tally[0];
    if (c == control::txtperdudes)
        return &tally[1];
    if (c >= control::txtnum(0) && c <= control::txtnum(3))
        return &codeBox[c - control::txtnum(0)];
    return nullptr;
}

// A box losing the focus loses its selection; one gaining it by Tab selects its text.
void WindowModel::setFocus(int c, bool byTab) {
    if (FreeBox* old = freeBox(focus))
        old->allSelected = false;
    focus = c;
    if (FreeBox* box = freeBox(c))
        box->allSelected = byTab && !box->text.isEmpty();
}

// A focused control that can no longer hold the focus passes it on, as Tab would.
void WindowModel::passFocusOn(int c) {
    if (focus == c && !canHoldFocus(c))
        setFocus(nextInFocusOrder(c, true), true);
}

// On a button only Space acts. A free box takes the key as text, replacing a selection, and a
// guess box takes it as one whole entry.
void WindowModel::typeKey(const QString& text, const QString& code) {
    if (control::isButton(focus)) {
        if (text == QStringLiteral(" "))
            activate(focus, code); // Space clicks the focused button
        return;
    }
    if (FreeBox* box = freeBox(focus)) {
        box->text = box->allSelected ? text : box->text + text;
        box->allSelected = false;
        return;
    }
    enter(text);
}

void WindowModel::paste(const QString& text) {
    if (FreeBox* box = freeBox(focus)) {
        // Pasting nothing over no selection changes nothing.
        box->text = box->allSelected ? text : box->text + text;
        box->allSelected = false;
        return;
    }
    // A non-empty paste into a guess box counts as a single entry, however long it is.
    if (control::isGuessBox(focus) && !text.isEmpty())
        enter(text);
}

void WindowModel::pressReturn(const QString& code) {
    if (control::isButton(focus))
        activate(focus, code);
}

void WindowModel::pressEnd() {
    if (FreeBox* box = freeBox(focus))
        box->allSelected = false;
}

// Backspace takes the selection, or else the last character, a surrogate pair whole.
void WindowModel::pressBackspace() {
    if (FreeBox* box = freeBox(focus)) {
        if (box->allSelected)
            box->text.clear();
        else if (!box->text.isEmpty())
            box->text.chop(box->text.size() > 1 && box->text.back().isLowSurrogate() &&
                                   box->text[box->text.size() - 2].isHighSurrogate()
                               ? 2
                               : 1);
        box->allSelected = false;
    }
}

// Delete at the end of the text takes only a selection.
void WindowModel::pressDelete() {
    if (FreeBox* box = freeBox(focus)) {
        if (box->allSelected)
            box->text.clear();
        box->allSelected = false;
    }
}

void WindowModel::selectAll() {
    if (FreeBox* box = freeBox(focus))
        box->allSelected = !box->text.isEmpty();
}

// Input methods serve every box, the masked code boxes included, and no button.
void WindowModel::compose(const QString& text) {
    paste(text);
}

void WindowModel::tab(bool forward) {
    setFocus(nextInFocusOrder(focus, forward), true);
}

void WindowModel::click(int button, const QString& code) {
    setFocus(button, false); // the mouse press focuses the button
    activate(button, code);
}

void WindowModel::clickInto(int box) {
    setFocus(box, false);
    pressEnd(); // the walk follows a click into a box with End
}

// A button's action, however the player pressed it.
void WindowModel::activate(int button, const QString& code) {
    switch (button) {
    case control::cmdinici:
        start(code);
        break;
    case control::cmdSolucio:
        ++calls.messages;
        // The boxes hold the code rightmost first, so joining them from 3 down to 0 gives the code
        // as written.
        calls.lastMessage = codeBox[3].text + codeBox[2].text + codeBox[1].text + codeBox[0].text;
        break;
    case control::cmdyes:
        reset();
        break;
    case control::cmdno:
        calls.programEnded = true;
        break;
    default:
        break;
    }
}

// Writes the code into the boxes, e.g. "1234" puts '4' in box 0 and '1' in box 3, so code needs at
// least four characters.
void WindowModel::start(const QString& code) {
    for (int i = 0; i < 4; ++i)
        codeBox[i] = {QString(code[3 - i]), false}; // `code` is written leftmost first
    phase = Phase::playing;
    started = true;
    gameRows = fields.jugades;
    // Row numbers once shown stay shown, so the count only grows, e.g. a game of 8 rows followed
    // by one of 6 keeps 8.
    rowNumbersShown = std::max<int>(rowNumbersShown, fields.jugades);
    // Every box of the game's rows starts disabled, then only box 3 of row 1 opens.
    for (int row = 1; row <= gameRows; ++row)
        boxEnabled[row - 1].fill(false);
    openRow = 1;
    openIndex = 3;
    boxEnabled[0][3] = true;
    // The first box takes the focus before "&INICI JOC" is disabled.
    setFocus(control::guessBox(1, 3), false);
}

// One entry into the open box.
void WindowModel::enter(const QString& text) {
    // Each entry clears the previous counts, closes its box and opens the box to its left; after
    // box 0 the row is scored.
    guess[openRow - 1][openIndex] = text;
    fields.morts = 0;
    fields.ferits = 0;
    boxEnabled[openRow - 1][openIndex] = false;
    passFocusOn(control::guessBox(openRow, openIndex));
    if (openIndex > 0) {
        --openIndex;
        boxEnabled[openRow - 1][openIndex] = true;
        setFocus(control::guessBox(openRow, openIndex), false);
        return;
    }
    score();
}

void WindowModel::score() {
    // Exact boxes turn green only on the easy level, dificil 0. The counts are kept both in the
    // fields and as the row's shown text.
    CodeView secret;
    CodeView row;
    for (int i = 0; i < 4; ++i) {
        secret[i] = view(codeBox[i].text);
        row[i] = view(guess[openRow - 1][i]);
    }
    const Score s = puntuaJugada(secret, row);
    for (int i = 0; i < 4; ++i)
        if (s.exact[i] && fields.dificil == 0)
            colour[openRow - 1][i] = BoxColour::green;
    fields.morts = s.morts;
    fields.ferits = s.ferits;
    mortsText[openRow - 1] = shown(s.morts);
    feritsText[openRow - 1] = shown(s.ferits);
    // The outcome follows from the morts count and whether this is the game's last row. On
    // continua, the next row opens at box 3 and takes the focus.
    switch (resultatJugada(s.morts, openRow == gameRows)) {
    case Outcome::guanyada:
        finish(true);
        break;
    case Outcome::perduda:
        finish(false);
        break;
    case Outcome::continua:
        ++openRow;
        openIndex = 3;
        boxEnabled[openRow - 1][3] = true;
        setFocus(control::guessBox(openRow, 3), false);
        break;
    }
}

// Only a win disables every box; a loss leaves the boxes as they are. The tally box is rewritten
// from the fields after recordOutcome, which drops its selection.
void WindowModel::finish(bool won) {
    phase = Phase::over;
    verdict = won ? QStringLiteral("El mejor") : QStringLiteral("Otra vez sera...");
    recordOutcome(fields, won ? Outcome::guanyada : Outcome::perduda);
    if (won) {
        ++gamesWon;
        tally[0] = {shown(fields.guanyades), false};
        boxEnabled = allBoxes(false);
    } else {
        ++gamesLost;
        tally[1] = {shown(fields.perdudes), false};
    }
    setFocus(control::cmdyes, false); // where Enter answers the panel's question
}

// Only the rows of the current jugades setting are emptied and re-enabled, and that setting may
// differ from the rows of the game just played. Colours, counts and code boxes are cleared for all
// rows; started, gameRows and rowNumbersShown are kept.
void WindowModel::reset() {
    phase = Phase::waiting;
    for (int row = 1; row <= fields.jugades; ++row) {
        boxEnabled[row - 1].fill(true);
        guess[row - 1].fill(QString());
    }
    for (auto& row : colour)
        row.fill(BoxColour::white);
    mortsText.fill(QString());
    feritsText.fill(QString());
    for (FreeBox& box : codeBox)
        box = {};
    setFocus(control::cmdinici, false);
}

// Only records the choice. Setting items change the fields; end, instruccions and referent mark
// the service calls; any other item number changes nothing.
void WindowModel::choose(int menuItem) {
    if (menuItem >= item::numero(1) && menuItem <= item::numero(10)) {
        fields.jugades = static_cast<Number>(menuItem);
    } else if (menuItem == item::genera(1) || menuItem == item::genera(2)) {
        fields.modeGenera = static_cast<Number>(menuItem - item::genera(0));
    } else if (menuItem == item::dificil) {
        fields.dificil = 1;
    } else if (menuItem == item::facil) {
        fields.dificil = 0;
    } else if (menuItem == item::end) {
        calls.programEnded = true;
    } else if (menuItem == item::instruccions) {
        ++calls.helpRequests;
    } else if (menuItem == item::referent) {
        calls.windowClosed = true;
    }
}

} // namespace modeltest
