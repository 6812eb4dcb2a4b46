/*
 * Drives the game window's behaviour object through the same actions the model hears, with nothing
 * drawn, and compares the two afterwards. BehaviourUnderTest wires a recording view into the
 * behaviour before opening it. For each action it drains the scripted source and queues the
 * action's code, then turns keys, pastes and focus moves into whole-text edits the way a line edit
 * would, and only then tells the model. difference checks the recorded service calls first, then
 * the controls, focus, texts, colours and menus. The model's control and menu numbers reach the
 * behaviour through controlFor and menuFor.
 */
#include "tests/model/behaviour_walk.h"

#include "behaviour/application.h"

namespace modeltest {

namespace fj = quilovanta::behaviour::frmjoc;
using quilovanta::behaviour::Colour;

namespace {

// The behaviour's number for a control of the model.
int controlFor(int c) {
    // Maps by range checks: code boxes keep their offset from txtnum(0), so txtnum(2) becomes
    // fj::Txtnum(2), and guess boxes keep their row and index.
    if (c == control::cmdinici)
        return fj::Cmdinici;
    if (c == control::txtguanyades)
        return fj::txtguanyades;
    if (c == control::txtperdudes)
        return fj::txtperdudes;
    if (c >= control::txtnum(0) && c <= control::txtnum(3))
        return fj::Txtnum(c - control::txtnum(0));
    if (control::isGuessBox(c))
        return fj::Txtjugada(control::rowOf(c), control::indexOf(c));
    if (c == control::cmdSolucio)
        return fj::CmdSolucio;
    // Any control not matched above lands here, so every number other than cmdyes maps to Cmdno
    // rather than failing.
    return c == control::cmdyes ? fj::Cmdyes : fj::Cmdno;
}

// Numero items hand their own number to fj::numero. Genera items become offsets from genera(0), so
// genera(2) gives MNUGENERA(2). Any item not listed, referent included, falls to MNUREFERENT.
int menuFor(int item) {
    if (item >= item::numero(1) && item <= item::numero(10))
        return fj::numero(item);
    if (item == item::genera(1) || item == item::genera(2))
        return fj::MNUGENERA(item - item::genera(0));
    switch (item) {
    case item::end:
        return fj::MNUEND;
    case item::dificil:
        return fj::MNUDIFICIL;
    case item::facil:
        return fj::MNUFACIL;
    case item::instruccions:
        return fj::MNUINSTRUCCIONS;
    default:
        return fj::MNUREFERENT;
    }
}

// Only these four controls count as buttons; perform treats any other focus as a text box, so
// keys, pastes and selections apply to it.
bool isButton(int control) {
    return control == fj::Cmdinici || control == fj::CmdSolucio || control == fj::Cmdyes ||
           control == fj::Cmdno;
}

// Builds the QString from the behaviour's UTF-16 text by pointer and length, so no terminator is
// needed.
QString qt(const quilovanta::behaviour::Text& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Every mismatch report takes this shape, e.g. "the focus is X, expected Y".
QString differs(const QString& what, const QString& actual, const QString& expected) {
    return QStringLiteral("%1 is %2, expected %3").arg(what, actual, expected);
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// The recording must know the window, and the window its view, before open runs, so whatever open
// does is recorded. window_ is built from recording_, which the class declares before it, so
// recording_ already exists.
BehaviourUnderTest::BehaviourUnderTest() : window_(recording_) {
    recording_.window = &window_;
    window_.setView(&recording_);
    window_.open();
}

QString BehaviourUnderTest::text(int control) const {
    return qt(window_.control(control).text);
}

// Each edit replaces the whole text, so no selection survives it; the behaviour hears the new text
// as an edit of the focused control.
void BehaviourUnderTest::edit(const QString& text) {
    selected_ = -1;
    const int focus = window_.focus();
    window_.textEdited(focus, {reinterpret_cast<const char16_t*>(text.utf16()),
                               static_cast<std::size_t>(text.size())});
}

// A fully selected box is overwritten by the inserted text; otherwise the text is appended, e.g.
// "12" plus "3" gives "123". An insert that leaves the text unchanged, such as pasting nothing,
// sends no edit.
void BehaviourUnderTest::insert(const QString& inserted) {
    const int focus = window_.focus();
    const QString before = text(focus);
    const QString after = selected_ == focus ? inserted : before + inserted;
    selected_ = -1;
    if (after != before)
        edit(after);
}

// A box losing the focus loses its selection; one gaining it by Tab selects its text.
void BehaviourUnderTest::moveFocus(int control, bool byTab) {
    window_.focusArrived(control);
    // Buttons never hold a selection, and an empty box reached by Tab has nothing to select.
    selected_ = byTab && !isButton(control) && !text(control).isEmpty() ? control : -1;
}

void BehaviourUnderTest::perform(const Action& a) {
    // The code a game started now would draw, and nothing else, is waiting in the source.
    quilovanta::testing::ScriptedSource& source = recording_.source;
    while (source.left() > 0)
        source.next();
    source.queueCode(a.code.toStdString());

    const int focus = window_.focus();
    const bool onButton = isButton(focus);
    // Each kind mirrors the model: on a button only Space, Enter and clicks act; in a box, keys,
    // compose and paste become inserts, and Backspace, Delete and select-all work on the text or
    // its selection.
    switch (a.kind) {
    case Action::Kind::key:
        // Space clicks a focused button; any other key on a button is dropped.
        if (onButton && a.text == QStringLiteral(" "))
            window_.click(focus);
        else if (!onButton)
            insert(a.text);
        break;
    case Action::Kind::tab:
    case Action::Kind::backtab:
        // Tab and Backtab differ only in direction. Because the focus arrives by Tab, a non-empty
        // box it lands on becomes selected.
        moveFocus(window_.nextInFocusOrder(focus, a.kind == Action::Kind::tab), true);
        break;
    case Action::Kind::enter:
        if (onButton)
            window_.click(focus);
        break;
    // End only moves the caret to the end, which drops the selection.
    case Action::Kind::end:
        selected_ = -1;
        break;
    case Action::Kind::backspace:
        if (!onButton) {
            QString t = text(focus);
            if (selected_ == focus)
                t.clear();
            else if (!t.isEmpty())
                t.chop(t.size() > 1 && t.back().isLowSurrogate() &&
                               t[t.size() - 2].isHighSurrogate()
                           ? 2
                           : 1);
            selected_ = -1;
            // Backspace in an empty box changes nothing and sends no edit.
            if (t != text(focus))
                edit(t);
        }
        break;
    case Action::Kind::del:
        // With the caret at the end, Delete removes only a selection.
        if (!onButton && selected_ == focus)
            edit(QString());
        selected_ = -1;
        break;
    case Action::Kind::selectAll:
        selected_ = !onButton && !text(focus).isEmpty() ? focus : -1;
        break;
    case Action::Kind::compose:
        if (!onButton)
            insert(a.text);
        break;
    case Action::Kind::paste:
        if (!onButton)
            insert(pasteText(a));
        break;
    case Action::Kind::click:
        moveFocus(controlFor(a.target), false); // the mouse press focuses the button
        // The click reaches the button after the focus has arrived there, so its handler runs with
        // the focus already on it.
        window_.click(controlFor(a.target));
        break;
    case Action::Kind::clickInto:
        moveFocus(controlFor(a.target), false);
        break;
    case Action::Kind::choose:
        window_.choose(menuFor(a.target));
        break;
    }
    // A handler that moved the focus took the selection with it.
    if (selected_ != window_.focus())
        selected_ = -1;
    // The model hears the action last, after the behaviour has handled it, so difference compares
    // both after the same action.
    tellModel(model_, a);
}

// Service calls are compared first. Once the model says the window was closed, the controls are
// not compared at all.
QString BehaviourUnderTest::difference() const {
    if (const QString services = servicesDifference(); !services.isEmpty())
        return services;
    if (model_.calls.windowClosed)
        return {};
    return controlsDifference();
}

QString BehaviourUnderTest::servicesDifference() const {
    const WindowModel& m = model_;
    const behaviourtest::Recording& r = recording_;
    // The checks run in a fixed order and stop at the first mismatch, so the report names only the
    // earliest difference.
    if (r.programEnded != m.calls.programEnded)
        return differs(QStringLiteral("the program's end"), flag(r.programEnded),
                       flag(m.calls.programEnded));
    if (static_cast<int>(r.helpRequests.size()) != m.calls.helpRequests)
        return differs(QStringLiteral("the number of help requests"),
                       QString::number(r.helpRequests.size()),
                       QString::number(m.calls.helpRequests));
    // Only the last help request is checked, against both the literal "ajuda.hlp" and the
    // behaviour's own help file name.
    if (m.calls.helpRequests > 0 && (r.helpRequests.back() != u"ajuda.hlp" ||
                                     quilovanta::behaviour::applicationHelpFile() != u"ajuda.hlp"))
        return differs(QStringLiteral("the help file"), qt(r.helpRequests.back()),
                       QStringLiteral("ajuda.hlp"));
    if (r.messages != m.calls.messages)
        return differs(QStringLiteral("the number of messages"), QString::number(r.messages),
                       QString::number(m.calls.messages));
    // Title and text are compared only when the model expects at least one message; a mismatch
    // reports both, joined by a colon.
    if (m.calls.messages > 0 &&
        (qt(r.lastMessage) != m.calls.lastMessage || r.lastTitle != u"QUILOV~1"))
        return differs(QStringLiteral("the message"),
                       qt(r.lastTitle) + QStringLiteral(": ") + qt(r.lastMessage),
                       QStringLiteral("QUILOV~1: ") + m.calls.lastMessage);
    // The model's windowClosed must match the recording having both shown the About window and
    // closed the game window; either one alone counts as neither.
    if (m.calls.windowClosed != (r.aboutWindowShown && r.windowClosed))
        return differs(QStringLiteral("the About window shown in the game window's place"),
                       flag(r.aboutWindowShown && r.windowClosed), flag(m.calls.windowClosed));
    return {};
}

// Compares the whole state first, then each model control through controlFor, the focus, guess
// boxes, row counts and labels, tallies, code boxes, end-of-game frames, verdict, reminder and
// menus, stopping at the first difference.
QString BehaviourUnderTest::controlsDifference() const {
    const WindowModel& m = model_;
    const auto& w = window_;
    if (!(w.state() == m.fields))
        return QStringLiteral("the state differs from the model's");
    const auto name = [&w](int c) { return QString::fromStdString(w.design().controls[c].name); };
    for (int c = 0; c < control::count; ++c) {
        const int b = controlFor(c);
        // The actual flag is reported as the negation of the model's, which is what it must be
        // when they differ.
        if (w.control(b).visible != m.visible(c))
            return differs(QStringLiteral("shown of ") + name(b), flag(!m.visible(c)),
                           flag(m.visible(c)));
        if (w.control(b).enabled != m.enabled(c))
            return differs(QStringLiteral("enabled of ") + name(b), flag(!m.enabled(c)),
                           flag(m.enabled(c)));
    }
    if (w.focus() != controlFor(m.focus))
        return differs(QStringLiteral("the focus"), name(w.focus()), name(controlFor(m.focus)));
    // Guess rows are numbered 1 to 10 and the model's arrays from 0, hence row - 1.
    for (int row = 1; row <= 10; ++row) {
        for (int i = 0; i < 4; ++i) {
            const int b = fj::Txtjugada(row, i);
            if (text(b) != m.guess[row - 1][i])
                return differs(QStringLiteral("the text of ") + name(b), text(b),
                               m.guess[row - 1][i]);
            const BoxColour colour = m.colour[row - 1][i];
            // The model's green and white map to the behaviour's colours of the same name, and any
            // other value maps to the standard colour.
            const Colour expected = colour == BoxColour::green   ? Colour::green
                                    : colour == BoxColour::white ? Colour::white
                                                                 : Colour::standard;
            if (w.control(b).back != expected)
                return QStringLiteral("the background of %1 differs from the model's").arg(name(b));
        }
    }
    for (int k = 0; k < 10; ++k) {
        if (text(fj::Lblmorts(k)) != m.mortsText[k] || text(fj::Lblferits(k)) != m.feritsText[k])
            return QStringLiteral(
                       "the counts of row %1 are \"%2\" and \"%3\", expected \"%4\" and \"%5\"")
                .arg(k + 1)
                .arg(text(fj::Lblmorts(k)), text(fj::Lblferits(k)), m.mortsText[k],
                     m.feritsText[k]);
        // Label k, from 0 to 9, must be shown only when k is below rowNumbersShown, e.g. with 6
        // shown, labels 0 to 5.
        if (w.control(fj::Label(k)).visible != (k < m.rowNumbersShown))
            return differs(QStringLiteral("shown of ") + name(fj::Label(k)),
                           flag(k >= m.rowNumbersShown), flag(k < m.rowNumbersShown));
    }
    for (int i = 0; i < 2; ++i) {
        const int b = i == 0 ? fj::txtguanyades : fj::txtperdudes;
        if (text(b) != m.tally[i].text)
            return differs(QStringLiteral("the text of ") + name(b), text(b), m.tally[i].text);
    }
    for (int i = 0; i < 4; ++i)
        if (text(fj::Txtnum(i)) != m.codeBox[i].text)
            return differs(QStringLiteral("the text of ") + name(fj::Txtnum(i)),
                           text(fj::Txtnum(i)), m.codeBox[i].text);
    // Both end-of-game frames must be shown exactly when the model's phase is over.
    const bool over = m.phase == Phase::over;
    if (w.control(fj::Frmqualificacio).visible != over ||
        w.control(fj::Frmpartides).visible != over)
        return differs(QStringLiteral("shown of the end-of-game frames"), flag(!over), flag(over));
    if (text(fj::Lblqualificacio) != m.verdict)
        return differs(QStringLiteral("the verdict"), text(fj::Lblqualificacio), m.verdict);
    if (w.control(fj::Lblrecordatori).visible != m.started)
        return differs(QStringLiteral("shown of the reminder"), flag(!m.started), flag(m.started));
    // The three settings menus share one expected enabled flag.
    for (int menu : {fj::MNUJUGADES, fj::MNUMODE, fj::MNUDIFICULTAT})
        if (w.menu(menu).enabled != m.settingsEnabled())
            return differs(QStringLiteral("enabled of a settings menu"), flag(!m.settingsEnabled()),
                           flag(m.settingsEnabled()));
    // Every model menu item is checked through menuFor; an item the model does not check must show
    // no check mark.
    for (int item = 0; item < item::count; ++item) {
        const bool checked = m.itemChecked(item);
        if (w.menu(menuFor(item)).checked != checked)
            return differs(QStringLiteral("the check mark of ") +
                               QString::fromStdString(w.design().menus[menuFor(item)].name),
                           flag(!checked), flag(checked));
    }
    return {};
}

} // namespace modeltest
