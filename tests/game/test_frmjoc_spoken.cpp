/*
 * Tests what the game window says to assistive technology. The pure functions in the spoken
 * namespace are checked against the exact Catalan sentences they build for a scored row, a tally
 * and the end of a game. A GameSession then drives a real window: startGame fixes the code,
 * GameSession::type enters digits into whichever box has focus, and names, roles and values are
 * read back through QAccessible. A box's name can carry extra news or the reminder, but only while
 * it waits for its entry. The announcer, tallies, code boxes and labels are each checked for what
 * they say and what they withhold.
 */
#include "behaviour/spoken.h"
#include "tests/game/game_session.h"
#include "ui/forms/qt_text.h"

#include <QAccessible>
#include <QtTest>

using gametest::GameSession;
namespace spoken = quilovanta::behaviour::spoken;
using quilovanta::toQt;

namespace {

// Looks up Qt's accessibility interface for the object. The helpers below use the result without a
// null check, so every object passed in must have one.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The Name text is the control's name as a screen reader reads it.
QString accessibleName(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

// Returns "(no focus)" instead of touching a null widget, so a QCOMPARE on a lost focus fails with
// a readable value.
QString focusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QStringLiteral("(no focus)") : accessibleName(focused);
}

// Searches the whole game window for the widget by its object name. The result is null when none
// exists, which the notification test checks before using it.
QWidget* announcer(const GameSession& s) {
    return s.window->findChild<QWidget*>(QStringLiteral("announcer"));
}

} // namespace

// QtTest runs each _data slot to build rows, then runs the slot of the same name without the
// suffix once per row.
class TestFrmJocSpoken : public QObject {
    Q_OBJECT
private slots:
    void aScoredRowIsSaidInCatalanWords_data();
    void aScoredRowIsSaidInCatalanWords();
    void aTallySaysItsNameAndItsValue_data();
    void aTallySaysItsNameAndItsValue();
    void theEndOfAGameSaysVerdictCountsTalliesAndQuestion_data();
    void theEndOfAGameSaysVerdictCountsTalliesAndQuestion();
    void theNextRowsFirstBoxSaysTheScoredRowFirst_data();
    void theNextRowsFirstBoxSaysTheScoredRowFirst();
    void theReminderComesOnceWithTheFirstBoxOfEachGame();
    void theEndOfAGameIsAnnouncedAtOnceAsANotification_data();
    void theEndOfAGameIsAnnouncedAtOnceAsANotification();
    void theTallyBoxesNameTheirValuesAndKeepTheirSelectionQuiet();
    void theHiddenCodeOffersNoTextToAssistiveTechnology();
    void labelsAreNamedByTheirVisibleTextThroughAWholeGame();
};

// 0 is "cap", 1 takes the singular, more the plural, for morts and ferits alike.
void TestFrmJocSpoken::aScoredRowIsSaidInCatalanWords_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("morts");
    QTest::addColumn<int>("ferits");
    QTest::addColumn<QString>("said");
    QTest::newRow("zero and zero") << 1 << 0 << 0 << "Jugada 1: cap mort, cap ferit";
    QTest::newRow("singular and singular") << 2 << 1 << 1 << "Jugada 2: 1 mort, 1 ferit";
    QTest::newRow("singular and plural") << 1 << 1 << 2 << "Jugada 1: 1 mort, 2 ferits";
    QTest::newRow("zero and plural") << 4 << 0 << 4 << "Jugada 4: cap mort, 4 ferits";
    QTest::newRow("plural and singular") << 9 << 3 << 1 << "Jugada 9: 3 morts, 1 ferit";
    QTest::newRow("plural and zero") << 10 << 4 << 0 << "Jugada 10: 4 morts, cap ferit";
}

void TestFrmJocSpoken::aScoredRowIsSaidInCatalanWords() {
    QFETCH(int, row);
    QFETCH(int, morts);
    QFETCH(int, ferits);
    QFETCH(QString, said);
    // The data columns are int, so the counts are cast to quilovanta::Number to match the
    // function's parameters.
    QCOMPARE(toQt(spoken::scoredRow(row, static_cast<quilovanta::Number>(morts),
                                    static_cast<quilovanta::Number>(ferits))),
             said);
}

// A tally is said with its value, 0 included, as a plain number.
void TestFrmJocSpoken::aTallySaysItsNameAndItsValue_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("won");
    QTest::addColumn<QString>("lost");
    QTest::newRow("zero") << 0 << "Partides guanyades: 0"
                          << "Partides perdudes: 0";
    QTest::newRow("one") << 1 << "Partides guanyades: 1"
                         << "Partides perdudes: 1";
    QTest::newRow("many") << 12 << "Partides guanyades: 12"
                          << "Partides perdudes: 12";
    // Even the largest value tested, 32767, comes out as its plain digits with no grouping.
    QTest::newRow("the most") << 32767 << "Partides guanyades: 32767"
                              << "Partides perdudes: 32767";
}

void TestFrmJocSpoken::aTallySaysItsNameAndItsValue() {
    QFETCH(int, value);
    QFETCH(QString, won);
    QFETCH(QString, lost);
    // Both tallies get the same value, so the expected texts differ only in their prefix.
    QCOMPARE(toQt(spoken::wonTally(static_cast<quilovanta::Number>(value))), won);
    QCOMPARE(toQt(spoken::lostTally(static_cast<quilovanta::Number>(value))), lost);
}

// The verdict as shown, the last row's counts, both tallies, then the question.
void TestFrmJocSpoken::theEndOfAGameSaysVerdictCountsTalliesAndQuestion_data() {
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("morts");
    QTest::addColumn<int>("ferits");
    QTest::addColumn<int>("won");
    QTest::addColumn<int>("lost");
    QTest::addColumn<QString>("said");
    // Each part after the verdict ends in a full stop. "El mejor" gains one, while "Otra vez
    // sera...", already ending in dots, is followed directly by "Jugada". The tallies here read
    // "Guanyades"/"Perdudes", not the longer "Partides ..." names.
    QTest::newRow("won") << "El mejor" << 3 << 4 << 0 << 1 << 0
                         << "El mejor. Jugada 3: 4 morts, cap ferit. Guanyades: 1. "
                            "Perdudes: 0. Mes partides? Si, Retorn. No, Alt+N.";
    QTest::newRow("lost") << "Otra vez sera..." << 5 << 1 << 2 << 2 << 13
                          << "Otra vez sera... Jugada 5: 1 mort, 2 ferits. Guanyades: 2. "
                             "Perdudes: 13. Mes partides? Si, Retorn. No, Alt+N.";
}

void TestFrmJocSpoken::theEndOfAGameSaysVerdictCountsTalliesAndQuestion() {
    QFETCH(QString, verdict);
    QFETCH(int, row);
    QFETCH(int, morts);
    QFETCH(int, ferits);
    QFETCH(int, won);
    QFETCH(int, lost);
    QFETCH(QString, said);
    using quilovanta::Number;
    // Only the verdict goes through textOf; the row stays an int and the four counts become
    // Number.
    QCOMPARE(toQt(spoken::gameOver(quilovanta::textOf(verdict), row, static_cast<Number>(morts),
                                   static_cast<Number>(ferits), static_cast<Number>(won),
                                   static_cast<Number>(lost))),
             said);
}

// When the focus enters the next row, the box's name starts with the row just scored;
// once the box has its entry, it is plain again.
void TestFrmJocSpoken::theNextRowsFirstBoxSaysTheScoredRowFirst_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("news");
    // Against code 1234, guess 1325 has 1 in place (1 mort) and 3 and 2 present elsewhere (2
    // ferits). Guess 5678 shares no digit, and 1235 has 1, 2 and 3 in place (3 morts).
    QTest::newRow("1 mort, 2 ferits") << "1234"
                                      << "1325"
                                      << "Jugada 1: 1 mort, 2 ferits";
    QTest::newRow("nothing") << "1234"
                             << "5678"
                             << "Jugada 1: cap mort, cap ferit";
    QTest::newRow("3 morts") << "1234"
                             << "1235"
                             << "Jugada 1: 3 morts, cap ferit";
}

void TestFrmJocSpoken::theNextRowsFirstBoxSaysTheScoredRowFirst() {
    QFETCH(QString, code);
    QFETCH(QString, guess);
    QFETCH(QString, news);
    GameSession s;
    s.startGame(code.toLatin1().constData());
    // Four digits fill row 1, and focus must then be on the box that reads as the first box of row
    // 2.
    GameSession::type(guess);
    QCOMPARE(QApplication::focusWidget(), s.box(2, 3));
    // The news comes first, then ". ", then the box's own name.
    QCOMPARE(focusedName(), news + QStringLiteral(". Casella 1 de la jugada 2"));
    // The row just scored keeps only its plain name.
    QCOMPARE(accessibleName(s.box(1, 3)), QStringLiteral("Casella 1 de la jugada 1"));
    // One digit moves focus to the second box, and the first box loses its news.
    GameSession::type(QStringLiteral("9"));
    QCOMPARE(accessibleName(s.box(2, 3)), QStringLiteral("Casella 1 de la jugada 2"));
    QCOMPARE(focusedName(), QStringLiteral("Casella 2 de la jugada 2"));
}

// Each game opens on the reminder, the label's own sentence, in the first box only.
void TestFrmJocSpoken::theReminderComesOnceWithTheFirstBoxOfEachGame() {
    GameSession s;
    // The expected reminder is the label's visible text with surrounding whitespace trimmed, and
    // spoken::reminder must equal it exactly.
    const QString reminder = s.label("Lblrecordatori")->text().trimmed();
    QCOMPARE(toQt(spoken::reminder()), reminder);
    // Two games show that the reminder returns with every game, not once per session.
    for (int game = 1; game <= 2; ++game) {
        // With one row, the four digits typed below end the game, and Cmdyes then answers the
        // question so the next game can start.
        s.chooseRows(1);
        s.startGame("1234");
        QCOMPARE(focusedName(), reminder + QStringLiteral(". Casella 1 de la jugada 1"));
        GameSession::type(QStringLiteral("5"));
        // After the first entry, neither the focused box nor the first box carries the reminder.
        QCOMPARE(focusedName(), QStringLiteral("Casella 2 de la jugada 1"));
        QCOMPARE(accessibleName(s.box(1, 3)), QStringLiteral("Casella 1 de la jugada 1"));
        GameSession::type(QStringLiteral("678"));
        s.click(QStringLiteral("Cmdyes"));
    }
}

// The end of a game shows a notification that says it all; "&Si" hides it again.
void TestFrmJocSpoken::theEndOfAGameIsAnnouncedAtOnceAsANotification_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("said");
    // With two rows chosen, 5678 then 1234 wins on row 2 with 4 morts. In the second row, 4321
    // holds every digit out of place, giving 4 ferits and a loss.
    QTest::newRow("won on row 2") << "56781234"
                                  << "El mejor. Jugada 2: 4 morts, cap ferit. Guanyades: 1. "
                                     "Perdudes: 0. Mes partides? Si, Retorn. No, Alt+N.";
    QTest::newRow("lost on row 2")
        << "56784321"
        << "Otra vez sera... Jugada 2: cap mort, 4 ferits. Guanyades: 0. Perdudes: 1. "
           "Mes partides? Si, Retorn. No, Alt+N.";
}

void TestFrmJocSpoken::theEndOfAGameIsAnnouncedAtOnceAsANotification() {
    QFETCH(QString, rows);
    QFETCH(QString, said);
    GameSession s;
    QWidget* news = announcer(s);
    QVERIFY(news != nullptr);
    QCOMPARE(accessible(news)->role(), QAccessible::Notification);
    // The announcer stays hidden from the start of the session.
    QVERIFY(!s.shown(news));
    s.chooseRows(2);
    s.startGame("1234");
    GameSession::type(rows.left(4));
    // After one of the two rows the game is not over, so nothing is announced yet.
    QVERIFY(!s.shown(news));
    GameSession::type(rows.mid(4));
    // Before Qt 6.8 the news is spoken by being shown; from 6.8 on it is announced
    // (which the announcer's own test checks) and stays hidden.
    QCOMPARE(s.shown(news), QT_VERSION < QT_VERSION_CHECK(6, 8, 0));
    QCOMPARE(accessibleName(news), said);
    // A zero size and no focus keep the announcer out of the layout and out of the Tab order.
    QCOMPARE(news->size(), QSize(0, 0));
    QCOMPARE(news->focusPolicy(), Qt::NoFocus);
    // Answering Si hides it, yet its name and description are still not empty afterwards.
    s.click(QStringLiteral("Cmdyes"));
    QVERIFY(!s.shown(news));
    QVERIFY(!accessibleName(news).isEmpty());
    QVERIFY(!accessible(news)->text(QAccessible::Description).isEmpty());
}

// The tallies are named with their values, 0 included, from the start; they offer no
// text, so the selection that the Tab key makes in them is not read out.
void TestFrmJocSpoken::theTallyBoxesNameTheirValuesAndKeepTheirSelectionQuiet() {
    GameSession s;
    QLineEdit* won = s.lineEdit(QStringLiteral("txtguanyades"));
    QLineEdit* lost = s.lineEdit(QStringLiteral("txtperdudes"));
    QCOMPARE(accessibleName(won), QStringLiteral("Partides guanyades: 0"));
    QCOMPARE(accessibleName(lost), QStringLiteral("Partides perdudes: 0"));
    s.chooseRows(1);
    s.startGame("1234");
    GameSession::type(QStringLiteral("1234"));
    // The box shows " 1" with a leading space, while its name gives the bare number.
    QCOMPARE(won->text(), QStringLiteral(" 1"));
    QCOMPARE(accessibleName(won), QStringLiteral("Partides guanyades: 1"));
    QCOMPARE(accessibleName(lost), QStringLiteral("Partides perdudes: 0"));
    for (QLineEdit* tally : {won, lost}) {
        QCOMPARE(accessible(tally)->role(), QAccessible::EditableText);
        // With no text interface, a screen reader has no text in which to read out the selection
        // that Tab makes.
        QVERIFY(accessible(tally)->textInterface() == nullptr);
        QVERIFY(!accessible(tally)->text(QAccessible::Description).isEmpty());
        // Its value, for UI Automation, is what it shows (" 1", and nothing at 0).
        QCOMPARE(accessible(tally)->text(QAccessible::Value), tally->text());
    }
}

// The code boxes are password boxes by their names alone: no text, value, name or
// description of theirs holds a digit of the code (none of 5 to 8 is in their names).
void TestFrmJocSpoken::theHiddenCodeOffersNoTextToAssistiveTechnology() {
    GameSession s;
    s.startGame("5678");
    // Box i shows '8' - i, so with code 5678 box 0 holds 8 and box 3 holds 5: the code in reverse
    // order.
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* box = accessible(s.codeBox(i));
        QCOMPARE(s.codeBox(i)->text(), QString(QChar(u'8' - i)));
        QCOMPARE(box->role(), QAccessible::EditableText);
        QVERIFY(box->state().passwordEdit);
        // Neither text interface is offered, so the digits cannot be read through them.
        QVERIFY(box->textInterface() == nullptr);
        QVERIFY(box->editableTextInterface() == nullptr);
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
            const QString said = box->text(kind);
            QVERIFY2(!said.contains(QRegularExpression(QStringLiteral("[5-8]"))), qPrintable(said));
        }
    }
}

// Counts, verdict, reminder and row numbers are read by their visible text, always.
void TestFrmJocSpoken::labelsAreNamedByTheirVisibleTextThroughAWholeGame() {
    GameSession s;
    // Two rows of 1325 and 4321 against 1234 lose the game, which puts "Otra vez sera..." on the
    // verdict label.
    s.chooseRows(2);
    s.startGame("1234");
    GameSession::type(QStringLiteral("1325"));
    GameSession::type(QStringLiteral("4321"));
    QCOMPARE(s.label(QStringLiteral("Lblqualificacio"))->text(),
             QStringLiteral("Otra vez sera..."));
    // The check covers every QLabel in the window, including the counts and row numbers filled in
    // during play.
    for (QLabel* label : s.window->findChildren<QLabel*>())
        QCOMPARE(accessibleName(label), label->text());
}

// QTEST_MAIN creates the application and runs the private slots in their declared order. The moc
// include supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(TestFrmJocSpoken)
#include "test_frmjoc_spoken.moc"
