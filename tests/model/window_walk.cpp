/*
 * Drives a randomized walk over the game window and checks it against WindowModel. ActionPicker
 * draws actions, favouring the open guess box and seldom letting one through that would end the
 * window. WindowUnderTest performs each action on the real FrmJoc with QTest events, then hands
 * the same action to the model through tellModel. difference then compares service calls, widget
 * states, texts, colours, focus and menus with the model. replay runs a list of actions, skipping
 * those the model's current state rules out and reopening the window once it has finished, and
 * reports the first action after which window and model disagree; shrink cuts a failing list down
 * by replaying shorter ones within a budget.
 */
#include "tests/model/window_walk.h"

#include "behaviour/application.h"
#include "ui/about/frmacercade.h"
#include "ui/forms/windows.h"
#include "ui/game/frmjoc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace modeltest {

namespace {

// Characters a player may type besides digits: letters, blanks, accented and other
// non-ASCII letters, a joiner, and characters beyond the Basic Multilingual Plane, each
// of which comes as one key press with a two-unit text.
const std::array<QString, 14>& otherCharacters() {
    // fromUcs4 with a length of 1 turns each of the last three code points, all above U+FFFF, into
    // a surrogate pair, so each of those strings holds two UTF-16 units.
    static const std::array<QString, 14> characters = {QStringLiteral("a"),
                                                       QStringLiteral("Z"),
                                                       QStringLiteral(" "),
                                                       QStringLiteral("x"),
                                                       QString(QChar(0xE9)),
                                                       QString(QChar(0xE7)),
                                                       QString(QChar(0xB7)),
                                                       QString(QChar(0xA0)),
                                                       QString(QChar(0x20AC)),
                                                       QString(QChar(0x4E2D)),
                                                       QString(QChar(0x200D)),
                                                       QString::fromUcs4(U"\U0001F600", 1),
                                                       QString::fromUcs4(U"\U0001D11E", 1),
                                                       QString::fromUcs4(U"\U00020000", 1)};
    return characters;
}

// Gives the objectName the window uses for a control number. For example, guessBox(2, 1) = 7 + 4 +
// 1 = 12 maps to "Txtjugada2(1)". The table is static, so the returned pointer stays valid after
// the call. The caller must pass 0 to control::count - 1; nothing checks the range.
const char* controlName(int c) {
    static const std::array<QByteArray, control::count> names = [] {
        std::array<QByteArray, control::count> n;
        n[control::cmdinici] = "Cmdinici";
        n[control::txtguanyades] = "txtguanyades";
        n[control::txtperdudes] = "txtperdudes";
        // The code boxes take control numbers 3 to 6.
        for (int i = 0; i < 4; ++i)
            n[control::txtnum(i)] = QStringLiteral("Txtnum(%1)").arg(i).toLatin1();
        // Rows 1 to 10 fill numbers 7 to 46 (7 + 9*4 + 3 = 46). Together with 0 to 2 and 47 to 49,
        // all 50 slots get a name.
        for (int row = 1; row <= 10; ++row)
            for (int i = 0; i < 4; ++i)
                n[control::guessBox(row, i)] =
                    QStringLiteral("Txtjugada%1(%2)").arg(row).arg(i).toLatin1();
        n[control::cmdSolucio] = "CmdSolucio";
        n[control::cmdyes] = "Cmdyes";
        n[control::cmdno] = "Cmdno";
        return n;
    }();
    return names[c].constData();
}

// Works like controlName but for menu items. numero(rows) is rows itself, so slots 1 to 10 hold
// the row counts, genera(1) and genera(2) take 11 and 12, and 0 and 13 to 16 are named directly,
// which fills all 17 slots.
const char* itemName(int menuItem) {
    static const std::array<QByteArray, item::count> names = [] {
        std::array<QByteArray, item::count> n;
        n[item::end] = "MNUEND";
        for (int rows = 1; rows <= 10; ++rows)
            n[item::numero(rows)] = QStringLiteral("numero(%1)").arg(rows).toLatin1();
        n[item::genera(1)] = "MNUGENERA(1)";
        n[item::genera(2)] = "MNUGENERA(2)";
        n[item::dificil] = "MNUDIFICIL";
        n[item::facil] = "MNUFACIL";
        n[item::instruccions] = "MNUINSTRUCCIONS";
        n[item::referent] = "MNUREFERENT";
        return n;
    }();
    return names[menuItem].constData();
}

// A text shown in a report: short ones whole, with the code of anything not plain ASCII.
QString brief(const QString& text) {
    QString shown;
    // A text over 24 UTF-16 units is shown by its first 12. A 30-unit paste, for instance, is
    // reported as those 12 followed by "..." and "(30 UTF-16 units)".
    const QString head = text.size() > 24 ? text.left(12) : text;
    for (const char32_t ch : head.toUcs4()) {
        if (ch >= 0x20 && ch < 0x7F)
            shown += QChar(ch);
        else
            shown += QStringLiteral("\\u{%1}").arg(static_cast<uint>(ch), 0, 16);
    }
    if (text.size() > 24)
        return QStringLiteral("\"%1...\" (%2 UTF-16 units)").arg(shown).arg(text.size());
    return QStringLiteral("\"%1\"").arg(shown);
}

// Lists the GameState fields that windowDifference reports when the window's state and the model's
// differ.
QString stateText(const quilovanta::GameState& s) {
    return QStringLiteral("{jugades %1, modeGenera %2, morts %3, ferits %4, guanyades %5, "
                          "perdudes %6, dificil %7}")
        .arg(s.jugades)
        .arg(s.modeGenera)
        .arg(s.morts)
        .arg(s.ferits)
        .arg(s.guanyades)
        .arg(s.perdudes)
        .arg(s.dificil);
}

// Builds the common mismatch report "<what> of <name> is <actual>, expected <expected>".
QString differs(const char* what, const char* name, const QString& actual,
                const QString& expected) {
    return QStringLiteral("%1 of %2 is %3, expected %4")
        .arg(QLatin1String(what), QLatin1String(name), actual, expected);
}

QString flag(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Picks the key code for a key event whose text is a.text. Printable ASCII goes through
// QTest::asciiToKey. Other single units up to 0xFF use their uppercase code, which is how Qt
// numbers Latin-1 keys. Everything else is Key_unknown, so the event's text alone carries the
// character.
Qt::Key keyFor(const QString& text) {
    if (text.size() == 1 && text[0].unicode() < 0x7F)
        return static_cast<Qt::Key>(QTest::asciiToKey(static_cast<char>(text[0].unicode())));
    if (text.size() == 1 && text[0].unicode() <= 0xFF)
        return static_cast<Qt::Key>(QChar(text[0]).toUpper().unicode());
    return Qt::Key_unknown;
}

} // namespace

// One line per action for failure reports. The drawn code is shown only where the action can start
// a game: a space key, Return, and a click on the start button.
QString describe(const Action& a) {
    switch (a.kind) {
    case Action::Kind::key:
        return QStringLiteral("type %1").arg(brief(a.text)) +
               (a.text == QStringLiteral(" ") ? QStringLiteral(" [code %1]").arg(a.code)
                                              : QString());
    case Action::Kind::tab:
        return QStringLiteral("press Tab");
    case Action::Kind::backtab:
        return QStringLiteral("press Shift+Tab");
    case Action::Kind::enter:
        return QStringLiteral("press Return [code %1]").arg(a.code);
    case Action::Kind::end:
        return QStringLiteral("press End");
    case Action::Kind::backspace:
        return QStringLiteral("press Backspace");
    case Action::Kind::del:
        return QStringLiteral("press Delete");
    case Action::Kind::selectAll:
        return QStringLiteral("press Ctrl+A");
    case Action::Kind::compose:
        return QStringLiteral("commit %1 from an input method").arg(brief(a.text));
    case Action::Kind::paste:
        return QStringLiteral("paste %1 with Ctrl+V").arg(brief(pasteText(a)));
    case Action::Kind::click:
        return QStringLiteral("click %1").arg(QLatin1String(controlName(a.target))) +
               (a.target == control::cmdinici ? QStringLiteral(" [code %1]").arg(a.code)
                                              : QString());
    case Action::Kind::clickInto:
        return QStringLiteral("click into %1, press End").arg(QLatin1String(controlName(a.target)));
    case Action::Kind::choose:
        return QStringLiteral("choose menu item %1").arg(QLatin1String(itemName(a.target)));
    }
    return {};
}

// Characters no key gives but a clipboard may hold: line breaks, a tab, a null, a lone
// half of a surrogate pair and a delete.
const std::array<QString, 7>& clipboardOnlyCharacters() {
    static const std::array<QString, 7> characters = {
        QStringLiteral("\n"),   QStringLiteral("\r"),   QStringLiteral("\t"), QString(QChar(0)),
        QString(QChar(0xD800)), QString(QChar(0xDC00)), QString(QChar(0x7F))};
    return characters;
}

// Rebuilds a paste's text from its seed and length alone, so window, model, report and shrink all
// see the same text without storing it. With pasteLength 0 the loop never runs and the result is
// empty.
QString pasteText(const Action& a) {
    std::mt19937 rng(a.pasteSeed);
    const auto pick = [&rng](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(rng);
    };
    const int style = pick(4); // digits, any character, one repeated character, or a code digit
    // The repeated character is drawn for every style. The draws made before the loop therefore do
    // not depend on which style was picked.
    const QString repeated = pick(2) == 0 ? QString(QChar(u'0' + pick(10)))
                                          : otherCharacters()[pick(otherCharacters().size())];
    QString text;
    text.reserve(a.pasteLength);
    // Length counts UTF-16 units, so a character beyond the Basic Multilingual Plane uses up two.
    while (text.size() < a.pasteLength) {
        QString next;
        if (style == 0)
            next = QChar(u'0' + pick(10));
        else if (style == 1)
            next = pick(2) == 0 ? QString(QChar(u'0' + pick(10)))
                   : pick(4) == 0
                       ? clipboardOnlyCharacters()[pick(clipboardOnlyCharacters().size())]
                       : otherCharacters()[pick(otherCharacters().size())];
        else
            next = repeated;
        // If a two-unit character would overshoot, an "x" goes in instead. With a length of 3 and
        // 2 units already written, for example, the text becomes those 2 plus "x", exactly 3
        // units.
        if (text.size() + next.size() > a.pasteLength)
            next = QStringLiteral("x");
        text += next;
    }
    // Style 3 builds the repeated-character text like style 2. Only at length 1 is that text
    // replaced by the code's first digit.
    if (style == 3 && a.pasteLength == 1)
        text = a.code.left(1); // the leftmost code digit
    return text;
}

// Draws four distinct digits by shuffling 0 to 9 and keeping the first four. This uses the same
// rng_ as every other pick, so a walk depends on its seed alone.
QString ActionPicker::someCode() {
    std::array<char16_t, 10> digits{};
    for (int d = 0; d < 10; ++d)
        digits[d] = static_cast<char16_t>(u'0' + d);
    std::shuffle(digits.begin(), digits.end(), rng_);
    return QString::fromUtf16(digits.data(), 4);
}

// With the focus on the open guess box, 60 of 100 rolls return whatever that position's code box
// holds, 15 a random digit and 25 another character. Elsewhere the split is 75 digit and 25 other
// character.
QString ActionPicker::someCharacter(const WindowModel& m) {
    const bool inOpenBox =
        m.phase == Phase::playing && m.focus == control::guessBox(m.openRow, m.openIndex);
    const int roll = below(100);
    if (inOpenBox && roll < 60)
        return m.codeBox[m.openIndex].text; // the right digit in the right place
    if (roll < 75)
        return QString(QChar(u'0' + below(10)));
    return otherCharacters()[below(otherCharacters().size())];
}

namespace {

// Whether the action would end the program or close the window, and with it the walk.
bool endsTheWindow(const Action& a, const WindowModel& m) {
    // These four cases end the program or close the window: space or Return while "&No" has the
    // focus, a click on "&No", and choosing the end item or "Referent a...".
    const bool onNo = m.focus == control::cmdno;
    return (a.kind == Action::Kind::key && a.text == QStringLiteral(" ") && onNo) ||
           (a.kind == Action::Kind::enter && onNo) ||
           (a.kind == Action::Kind::click && a.target == control::cmdno) ||
           (a.kind == Action::Kind::choose &&
            (a.target == item::end || a.target == item::referent));
}

} // namespace

// Walks last a few thousand actions: most actions that would end one are picked again.
Action ActionPicker::next(const WindowModel& m) {
    Action a = any(m);
    // An action that would end the window is drawn again unless a 1-in-200 roll lets it stand.
    while (endsTheWindow(a, m) && below(200) != 0)
        a = any(m);
    return a;
}

// Every action carries a freshly drawn code, so whichever action starts a game has one ready. The
// first roll sends half the actions made in the open guess box straight to typing.
Action ActionPicker::any(const WindowModel& m) {
    Action a;
    a.code = someCode();
    const bool inOpenBox =
        m.phase == Phase::playing && m.focus == control::guessBox(m.openRow, m.openIndex);
    int roll = below(100);
    if (inOpenBox && roll < 50) {
        a.kind = Action::Kind::key;
        a.text = someCharacter(m);
        return a;
    }
    // Out of 100, the second roll gives: key 40, Tab 5, Shift+Tab 4, Return 2, an editing key 1,
    // input-method text 2, paste 6, button click 17, click into a box 11, menu item 12.
    roll = below(100);
    if (roll < 40) {
        a.kind = Action::Kind::key;
        a.text = someCharacter(m);
    } else if (roll < 45) {
        a.kind = Action::Kind::tab;
    } else if (roll < 49) {
        a.kind = Action::Kind::backtab;
    } else if (roll < 51) {
        a.kind = Action::Kind::enter;
    } else if (roll < 52) {
        const int kind = below(4);
        a.kind = kind == 0   ? Action::Kind::end
                 : kind == 1 ? Action::Kind::backspace
                 : kind == 2 ? Action::Kind::del
                             : Action::Kind::selectAll;
    } else if (roll < 54) {
        a.kind = Action::Kind::compose;
        a.text = someCharacter(m);
        if (below(3) == 0)
            a.text += someCharacter(m);
    } else if (roll < 60) {
        a.kind = Action::Kind::paste;
        a.pasteSeed = static_cast<std::uint32_t>(rng_());
        // Paste length in UTF-16 units: 30% get 0 or 1, 40% get 2 to 16, 25% get 17 to 4096, 4.8%
        // get 4097 to 64096, and 0.2% get 1 << 20.
        const int size = below(1000);
        if (size < 300)
            a.pasteLength = below(2);
        else if (size < 700)
            a.pasteLength = 2 + below(15);
        else if (size < 950)
            a.pasteLength = 17 + below(4080);
        else if (size < 998)
            a.pasteLength = 4097 + below(60000);
        else
            a.pasteLength = 1 << 20; // a megabyte
    } else if (roll < 77) {
        // A button the player can see and press.
        std::vector<std::pair<int, int>> buttons; // control, weight
        // A weighted pick among the buttons the model shows as focusable. If only the start button
        // and "&Si" qualify, the total is 180, and a pickAt of 100 passes the start button's 90
        // and lands on "&Si".
        for (const auto& [c, weight] : {std::pair{control::cmdinici, 90},
                                        {control::cmdSolucio, 30},
                                        {control::cmdyes, 90},
                                        {control::cmdno, 30}})
            if (m.canHoldFocus(c))
                buttons.emplace_back(c, weight);
        int total = 0;
        for (const auto& b : buttons)
            total += b.second;
        int pickAt = below(total);
        a.kind = Action::Kind::click;
        for (const auto& [c, weight] : buttons) {
            if (pickAt < weight) {
                a.target = c;
                break;
            }
            pickAt -= weight;
        }
    } else if (roll < 88) {
        // A box the player can click into: the open guess box more often than the others.
        a.kind = Action::Kind::clickInto;
        // During a game, two draws in three click into the open guess box.
        if (m.phase == Phase::playing && below(3) != 0) {
            a.target = control::guessBox(m.openRow, m.openIndex);
        } else {
            std::vector<int> boxes;
            // The candidates are the tally boxes, the code boxes and any guess box the model shows
            // visible and enabled.
            for (int c = control::txtguanyades; c <= control::guessBox(10, 3); ++c)
                if (m.canHoldFocus(c))
                    boxes.push_back(c);
            a.target = boxes[below(static_cast<int>(boxes.size()))];
        }
    } else {
        // A menu item the player can choose.
        a.kind = Action::Kind::choose;
        // Redraws until the model calls the item enabled.
        do {
            a.target = below(item::count);
        } while (!m.itemEnabled(a.target));
    }
    return a;
}

// Applies an action to the model by calling the WindowModel method that matches it. A paste passes
// the text rebuilt from its seed, the same text perform put on the clipboard.
void tellModel(WindowModel& model, const Action& a) {
    switch (a.kind) {
    case Action::Kind::key:
        model.typeKey(a.text, a.code);
        break;
    case Action::Kind::tab:
        model.tab(true);
        break;
    case Action::Kind::backtab:
        model.tab(false);
        break;
    case Action::Kind::enter:
        model.pressReturn(a.code);
        break;
    case Action::Kind::end:
        model.pressEnd();
        break;
    case Action::Kind::backspace:
        model.pressBackspace();
        break;
    case Action::Kind::del:
        model.pressDelete();
        break;
    case Action::Kind::selectAll:
        model.selectAll();
        break;
    case Action::Kind::compose:
        model.compose(a.text);
        break;
    case Action::Kind::paste:
        model.paste(pasteText(a));
        break;
    case Action::Kind::click:
        model.click(a.target, a.code);
        break;
    case Action::Kind::clickInto:
        model.clickInto(a.target);
        break;
    case Action::Kind::choose:
        model.choose(a.target);
        break;
    }
}

// Opens the window through the fake services and waits for it to become active; replay checks
// opened_ before every action. Every control is then looked up by its name into chain_, indexed by
// control number. lineEdit_ holds the same widget as a QLineEdit, or null for buttons.
WindowUnderTest::WindowUnderTest() {
    window_ = quilovanta::showOwnWindow<FrmJoc>(fakes_.services);
    window_->activateWindow();
    opened_ = QTest::qWaitForWindowActive(window_.data());

    const auto find = [this](const char* name) {
        return window_->findChild<QWidget*>(QLatin1String(name));
    };
    for (int c = 0; c < control::count; ++c) {
        chain_[c] = find(controlName(c));
        lineEdit_[c] = qobject_cast<QLineEdit*>(chain_[c]);
    }
    for (int i = 0; i < item::count; ++i)
        items_[i] = window_->findChild<QAction*>(QLatin1String(itemName(i)));
    // The settings menus must be enabled only while no game is in play, and the top menus always.
    // windowDifference checks both groups.
    settingsMenus_ = {window_->findChild<QMenu*>(QStringLiteral("MNUJUGADES")),
                      window_->findChild<QMenu*>(QStringLiteral("MNUMODE")),
                      window_->findChild<QMenu*>(QStringLiteral("MNUDIFICULTAT"))};
    topMenus_ = {window_->findChild<QMenu*>(QStringLiteral("MNUFITXER")),
                 window_->findChild<QMenu*>(QStringLiteral("MNUJOC")),
                 window_->findChild<QMenu*>(QStringLiteral("MNUAJUDA"))};
    for (int k = 0; k < 10; ++k) {
        rowNumber_[k] = window_->findChild<QLabel*>(QStringLiteral("Label(%1)").arg(k));
        morts_[k] = window_->findChild<QLabel*>(QStringLiteral("Lblmorts(%1)").arg(k));
        ferits_[k] = window_->findChild<QLabel*>(QStringLiteral("Lblferits(%1)").arg(k));
    }
    frmqualificacio_ = find("Frmqualificacio");
    frmpartides_ = find("Frmpartides");
    lblqualificacio_ = window_->findChild<QLabel*>(QStringLiteral("Lblqualificacio"));
    lblrecordatori_ = window_->findChild<QLabel*>(QStringLiteral("Lblrecordatori"));
    // The first guess box's background, read before any play, is what a box whose colour is
    // BoxColour::original must show.
    originalBase_ =
        lineEdit_[control::guessBox(1, 0)]->palette().color(QPalette::Active, QPalette::Base);
}

// After "Referent a..." the window is already gone, so data() is null and the delete does nothing.
// Flushing the deferred deletes removes the widgets before the next window opens.
WindowUnderTest::~WindowUnderTest() {
    // As the program does when it ends: the window and an About window it opened go.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<frmacercade*>(top) != nullptr)
            top->close();
    delete window_.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The application's focus widget, the one that real key presses reach.
QWidget* WindowUnderTest::focusTarget() const {
    return QApplication::focusWidget();
}

// Clicks must hit a button, and clicks into a box must hit a non-button; either way the model must
// show the target visible and enabled. Menu items must be enabled in the model. Every other kind
// of action always applies. replay skips an action that does not.
bool applicable(const Action& a, const WindowModel& model) {
    switch (a.kind) {
    case Action::Kind::click:
        return control::isButton(a.target) && model.canHoldFocus(a.target);
    case Action::Kind::clickInto:
        return !control::isButton(a.target) && model.canHoldFocus(a.target);
    case Action::Kind::choose:
        return model.itemEnabled(a.target);
    default:
        return true;
    }
}

void WindowUnderTest::perform(const Action& a) {
    // The code a game started now would draw, and nothing else, is waiting in the source.
    while (fakes_.source.left() > 0)
        fakes_.source.next();
    fakes_.source.queueCode(a.code.toStdString());

    // The focus is read once before the event. With no focus widget a key action sends nothing,
    // yet the model is still told about it.
    QWidget* const focused = focusTarget();
    switch (a.kind) {
    case Action::Kind::key:
        if (focused != nullptr)
            QTest::sendKeyEvent(QTest::Click, focused, keyFor(a.text), a.text, Qt::NoModifier);
        break;
    case Action::Kind::tab:
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_Tab);
        break;
    case Action::Kind::backtab:
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ShiftModifier);
        break;
    case Action::Kind::enter:
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_Return);
        break;
    case Action::Kind::end:
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_End);
        break;
    case Action::Kind::backspace:
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_Backspace);
        break;
    case Action::Kind::del:
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_Delete);
        break;
    case Action::Kind::selectAll:
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        break;
    case Action::Kind::compose:
        // Only a widget that takes input methods is sent their text, as on a desktop.
        if (focused != nullptr && focused->testAttribute(Qt::WA_InputMethodEnabled)) {
            QInputMethodEvent commit;
            commit.setCommitString(a.text);
            QApplication::sendEvent(focused, &commit);
        }
        break;
    case Action::Kind::paste: {
        const QString text = pasteText(a);
        // The clipboard is filled before Ctrl+V, so the focused widget pastes exactly
        // pasteText(a).
        QGuiApplication::clipboard()->setText(text);
        if (focused != nullptr)
            QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        break;
    }
    case Action::Kind::click:
        // A covered centre is recorded in unreachable_, which difference reports before anything
        // else. The click is still sent.
        checkReachable(a.target);
        QTest::mouseClick(chain_[a.target], Qt::LeftButton);
        break;
    case Action::Kind::clickInto:
        checkReachable(a.target);
        QTest::mouseClick(chain_[a.target], Qt::LeftButton);
        // End after the click puts the cursor at the end of the text, which the model takes as
        // given for every box.
        QTest::keyClick(chain_[a.target], Qt::Key_End);
        break;
    case Action::Kind::choose: {
        // Only what the player could choose: an enabled item in enabled menus.
        QAction* const chosen = items_[a.target];
        // An item inside a settings menu is reachable only while that menu is enabled. An
        // unreachable item is not triggered, but the model is still told.
        bool reachable = chosen->isEnabled();
        for (QMenu* menu : settingsMenus_)
            if (chosen->parent() == menu)
                reachable = reachable && menu->menuAction()->isEnabled();
        if (reachable)
            chosen->trigger();
        break;
    }
    }
    // The model is told after the real window has handled the action, so each comparison sees both
    // states after the same step.
    tellModel(model_, a);
    // Flushing the deferred deletes here lets a window closed by "Referent a..." actually go, so
    // window_ is null by the time difference checks it.
    if (model_.calls.windowClosed)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A player clicks where the control shows: nothing else may lie over its centre.
void WindowUnderTest::checkReachable(int c) {
    QWidget* const target = chain_[c];
    // The control's centre is mapped into window coordinates. A hit on a child of the target still
    // counts as reaching it.
    QWidget* const hit = window_->childAt(target->mapTo(window_.data(), target->rect().center()));
    if (hit != target && !target->isAncestorOf(hit))
        unreachable_ = QStringLiteral("a click at the centre of %1 lands on %2")
                           .arg(QLatin1String(controlName(c)),
                                hit ? hit->objectName() : QStringLiteral("nothing"));
}

// Returns an empty string when window and model agree, otherwise the first mismatch. Only totals
// are compared for help requests and messages, and only the latest of each is checked in detail.
QString WindowUnderTest::difference() const {
    if (!unreachable_.isEmpty())
        return unreachable_;
    const WindowModel& m = model_;
    if (fakes_.programEnd.calls != (m.calls.programEnded ? 1 : 0))
        return QStringLiteral("the program was asked to end %1 times, expected %2")
            .arg(fakes_.programEnd.calls)
            .arg(m.calls.programEnded ? 1 : 0);
    if (static_cast<int>(fakes_.help.requests.size()) != m.calls.helpRequests)
        return QStringLiteral("help was asked for %1 times, expected %2")
            .arg(fakes_.help.requests.size())
            .arg(m.calls.helpRequests);
    if (m.calls.helpRequests > 0) {
        const auto& request = fakes_.help.requests.back();
        if (request.onBehalfOf.data() != window_.data())
            return QStringLiteral("help was asked for on behalf of another window");
        // Both the request and the application's configured help file must name "ajuda.hlp".
        if (request.helpFile != QStringLiteral("ajuda.hlp") ||
            quilovanta::behaviour::applicationHelpFile() != u"ajuda.hlp")
            return QStringLiteral("help was asked for %1, expected \"ajuda.hlp\"")
                .arg(brief(request.helpFile));
    }
    if (static_cast<int>(fakes_.messages.shown.size()) != m.calls.messages)
        return QStringLiteral("%1 messages were shown, expected %2")
            .arg(fakes_.messages.shown.size())
            .arg(m.calls.messages);
    if (m.calls.messages > 0) {
        const auto& shown = fakes_.messages.shown.back();
        if (shown.parent.data() != window_.data())
            return QStringLiteral("the message was shown over another window");
        if (shown.text != m.calls.lastMessage || shown.title != QStringLiteral("QUILOV~1"))
            return QStringLiteral("the message shown is %1 titled %2, expected %3 titled "
                                  "\"QUILOV~1\"")
                .arg(brief(shown.text), brief(shown.title), brief(m.calls.lastMessage));
    }
    // Once the model expects the window closed, it must be gone and an About window must be
    // visible. Widgets are then not compared.
    if (m.calls.windowClosed) {
        if (!window_.isNull())
            return QStringLiteral("the game window is still there after \"Referent a...\"");
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<frmacercade*>(top) != nullptr && top->isVisible())
                return {};
        return QStringLiteral("no About window is shown after \"Referent a...\"");
    }
    if (window_.isNull())
        return QStringLiteral("the game window has gone");
    return windowDifference();
}

// Compares the window's widgets with the model in a fixed order and returns the first mismatch:
// game state, visibility and enabled state, focus, guess texts and colours, row labels, free box
// texts and selection, end-of-game frames, verdict, reminder, and menus.
QString WindowUnderTest::windowDifference() const {
    const WindowModel& m = model_;
    const FrmJoc* const w = window_.data();
    if (!(w->state() == m.fields))
        return QStringLiteral("the state is %1, expected %2")
            .arg(stateText(w->state()), stateText(m.fields));

    for (int c = 0; c < control::count; ++c) {
        QWidget* const widget = chain_[c];
        // isVisibleTo(w) judges visibility relative to the window, whether or not the window
        // itself is on screen.
        if (widget->isVisibleTo(w) != m.visible(c))
            return differs("shown", controlName(c), flag(!m.visible(c)), flag(m.visible(c)));
        if (widget->isEnabled() != m.enabled(c))
            return differs("enabled", controlName(c), flag(!m.enabled(c)), flag(m.enabled(c)));
    }
    QWidget* const focused = focusTarget();
    if (focused != chain_[m.focus])
        return QStringLiteral("the focus is on %1, expected %2")
            .arg(focused ? focused->objectName() : QStringLiteral("nothing"),
                 QLatin1String(controlName(m.focus)));

    for (int row = 1; row <= 10; ++row) {
        for (int i = 0; i < 4; ++i) {
            const int c = control::guessBox(row, i);
            const QLineEdit* const box = lineEdit_[c];
            const QString& expected = m.guess[row - 1][i];
            if (box->text() != expected)
                return differs("text", controlName(c), brief(box->text()), brief(expected));
            const BoxColour colour = m.colour[row - 1][i];
            // A coloured box must show its colour in both the Active and the Disabled palette
            // groups, so it keeps it whether enabled or not. A box in its original colour is
            // checked only in the Active group.
            const QColor expectedBase = colour == BoxColour::green   ? QColor(0, 255, 0)
                                        : colour == BoxColour::white ? QColor(255, 255, 255)
                                                                     : originalBase_;
            const QPalette& palette = box->palette();
            if (palette.color(QPalette::Active, QPalette::Base) != expectedBase ||
                (colour != BoxColour::original &&
                 palette.color(QPalette::Disabled, QPalette::Base) != expectedBase))
                return differs("background", controlName(c),
                               palette.color(QPalette::Active, QPalette::Base).name(),
                               expectedBase.name());
        }
    }
    for (int k = 0; k < 10; ++k) {
        if (morts_[k]->text() != m.mortsText[k])
            return differs("caption", qPrintable(morts_[k]->objectName()), brief(morts_[k]->text()),
                           brief(m.mortsText[k]));
        if (ferits_[k]->text() != m.feritsText[k])
            return differs("caption", qPrintable(ferits_[k]->objectName()),
                           brief(ferits_[k]->text()), brief(m.feritsText[k]));
        // rowNumbersShown labels are shown from the top. For example, 6 means Label(0) to Label(5)
        // are visible and the other four are hidden.
        if (rowNumber_[k]->isVisibleTo(w) != (k < m.rowNumbersShown))
            return differs("shown", qPrintable(rowNumber_[k]->objectName()),
                           flag(k >= m.rowNumbersShown), flag(k < m.rowNumbersShown));
    }
    // Maps control numbers 1 to 6 to the model's FreeBox entries. The other slots stay null, and
    // the loop below reads only 1 to 6.
    const std::array<const FreeBox*, control::count> freeBoxes = [&m] {
        std::array<const FreeBox*, control::count> boxes{};
        boxes[control::txtguanyades] = &m.tally[0];
        boxes[control::txtperdudes] = &m.tally[1];
        for (int i = 0; i < 4; ++i)
            boxes[control::txtnum(i)] = &m.codeBox[i];
        return boxes;
    }();
    for (int c = control::txtguanyades; c <= control::txtnum(3); ++c) {
        if (lineEdit_[c]->text() != freeBoxes[c]->text)
            return differs("text", controlName(c), brief(lineEdit_[c]->text()),
                           brief(freeBoxes[c]->text));
    }
    // Selection is compared only in the focused free box, the one box whose allSelected the model
    // keeps up to date.
    if (control::isFreeBox(m.focus) &&
        lineEdit_[m.focus]->hasSelectedText() != freeBoxes[m.focus]->allSelected)
        return differs("selection", controlName(m.focus),
                       flag(lineEdit_[m.focus]->hasSelectedText()),
                       flag(freeBoxes[m.focus]->allSelected));

    const bool over = m.phase == Phase::over;
    if (frmqualificacio_->isVisibleTo(w) != over || frmpartides_->isVisibleTo(w) != over)
        return differs("shown", "the end-of-game frames", flag(!over), flag(over));
    if (lblqualificacio_->text() != m.verdict)
        return differs("caption", "Lblqualificacio", brief(lblqualificacio_->text()),
                       brief(m.verdict));
    if (lblrecordatori_->isVisibleTo(w) != m.started)
        return differs("shown", "Lblrecordatori", flag(!m.started), flag(m.started));

    for (QMenu* menu : settingsMenus_)
        if (menu->menuAction()->isEnabled() != m.settingsEnabled())
            return differs("enabled", qPrintable(menu->objectName()), flag(!m.settingsEnabled()),
                           flag(m.settingsEnabled()));
    for (QMenu* menu : topMenus_)
        if (!menu->menuAction()->isEnabled())
            return differs("enabled", qPrintable(menu->objectName()), flag(false), flag(true));
    // Every item must be enabled: a settings item is disabled through its menu, not on its own.
    // Check marks must match itemChecked.
    for (int i = 0; i < item::count; ++i) {
        QAction* const action = items_[i];
        if (!action->isEnabled())
            return differs("enabled", itemName(i), flag(false), flag(true));
        const bool checked = m.itemChecked(i);
        if (action->isChecked() != checked)
            return differs("check mark", itemName(i), flag(!checked), flag(checked));
    }
    return {};
}

// A Failure's index n counts positions in actions, skipped ones included. If performed is given,
// it collects the indexes that were actually carried out. Once the window reports finished, it is
// destroyed before a new one opens, so the destructor's cleanup runs first and later actions start
// on a fresh window and model.
std::optional<Failure> replay(const Opener& open, const std::vector<Action>& actions,
                              std::vector<std::size_t>* performed) {
    auto window = open();
    for (std::size_t n = 0; n < actions.size(); ++n) {
        if (!window->opened())
            return Failure{n, QStringLiteral("the game window did not become active")};
        if (!applicable(actions[n], window->model()))
            continue;
        if (performed != nullptr)
            performed->push_back(n);
        window->perform(actions[n]);
        const QString difference = window->difference();
        if (!difference.isEmpty())
            return Failure{n, difference};
        if (window->finished()) {
            window.reset();
            window = open();
        }
    }
    return std::nullopt;
}

// Shortens a failing action list within a budget of replays and milliseconds. Each candidate is
// replayed from a fresh window. The budget is checked before each replay and may run out partway
// through any of the three passes.
std::vector<Action> shrink(const Opener& open, std::vector<Action> actions, int maxReplays,
                           qint64 maxMilliseconds) {
    int replays = 0;
    QElapsedTimer timer;
    timer.start();
    const auto fails = [&replays, &open](const std::vector<Action>& candidate) {
        ++replays;
        return replay(open, candidate).has_value();
    };
    const auto budgetLeft = [&] {
        return replays < maxReplays && timer.elapsed() < maxMilliseconds;
    };
    // Delta debugging: drop ever smaller chunks while the rest still fails.
    std::size_t chunks = 2;
    while (actions.size() >= 2 && budgetLeft()) {
        // The chunk size rounds up: 10 actions in 2 chunks give size 5, and in 4 chunks give size
        // 3, with a last chunk of 1.
        const std::size_t size = (actions.size() + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < actions.size() && budgetLeft(); start += size) {
            std::vector<Action> rest(actions.begin(), actions.begin() + start);
            rest.insert(rest.end(), actions.begin() + std::min(start + size, actions.size()),
                        actions.end());
            if (fails(rest)) {
                actions = std::move(rest);
                // After a successful drop the split gets one chunk coarser, never fewer than 2,
                // and the scan starts over on the shorter list.
                chunks = std::max<std::size_t>(chunks - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (size == 1)
                break;
            // When no chunk can go, the chunks double, up to one per action. The pass ends when
            // single actions cannot go.
            chunks = std::min(chunks * 2, actions.size());
        }
    }
    // Runs of up to eight actions that only work together, such as the four entries of a
    // row, go only as a whole: try dropping each such run.
    for (std::size_t run = 8; run >= 1 && budgetLeft(); --run) {
        for (std::size_t start = 0; start + run <= actions.size() && budgetLeft();) {
            std::vector<Action> rest(actions.begin(), actions.begin() + start);
            rest.insert(rest.end(), actions.begin() + start + run, actions.end());
            if (fails(rest))
                actions = std::move(rest);
            else
                ++start;
        }
    }
    // Then make each long paste shorter when a shorter one still fails.
    for (Action& a : actions) {
        // Halves the length while the list still fails and restores the last failing length once
        // it passes, e.g. 4096 to 2048 to 1024; if 1024 passes, the length goes back to 2048. With
        // the same seed the loop makes the same draws, so the shorter text is the start of the
        // longer one, except for a trailing "x" or the one-digit case of style 3.
        while (a.kind == Action::Kind::paste && a.pasteLength > 1 && budgetLeft()) {
            const int before = a.pasteLength;
            a.pasteLength /= 2;
            if (!fails(actions)) {
                a.pasteLength = before;
                break;
            }
        }
    }
    return actions;
}

} // namespace modeltest
