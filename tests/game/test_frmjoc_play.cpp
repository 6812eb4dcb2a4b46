/*
 * Checks play on the game window, each test through a fresh GameSession that draws a known code
 * from the fake source. A game shows rows 1 to jugades of a 10-by-4 grid of guess boxes, and
 * entries fill a row from box index 3 down to 0. A full row is scored into morts and ferits labels
 * and opens the next row. A win, or the last row, shows the result panel and the win and loss
 * tallies. The helpers read shown and enabled flags across the grid. The last test calls the tally
 * rule directly.
 */
#include "core/number.h"
#include "core/state.h"
#include "tests/game/game_session.h"

#include <QClipboard>
#include <QtTest>
#include <limits>

using gametest::GameSession;

namespace {

// The rows of the game are the rows whose boxes are shown.
int shownRows(const GameSession& s) {
    // Keeps the highest row whose box 3 is shown, which relies on shown rows being contiguous from
    // row 1; if rows 1 to 5 are shown, the result is 5.
    int rows = 0;
    for (int row = 1; row <= 10; ++row)
        if (s.shown(s.box(row, 3)))
            rows = row;
    return rows;
}

// Counts the times a widget takes the keyboard focus.
class FocusInCounter final : public QObject {
public:
    explicit FocusInCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            ++count;
        // Returning false lets every event, including FocusIn, still reach the widget; the filter
        // only counts.
        return false;
    }
};

// Shown guess boxes that take input: one while a game is played, none after it.
int openBoxes(const GameSession& s) {
    int open = 0;
    for (int row = 1; row <= 10; ++row)
        for (int i = 0; i < 4; ++i)
            open += s.shown(s.box(row, i)) && s.box(row, i)->isEnabled() ? 1 : 0;
    return open;
}

bool panelShown(const GameSession& s) {
    // All four widgets must be shown; the tests then read the verdict from Lblqualificacio.
    return s.shown(s.frame("Frmqualificacio")) && s.shown(s.frame("Frmpartides")) &&
           s.shown(s.button("Cmdyes")) && s.shown(s.button("Cmdno"));
}

} // namespace

class TestFrmJocPlay : public QObject {
    Q_OBJECT
private slots:
    void startingAGameRevealsExactlyTheChosenRowsAndLocksTheSettings_data();
    void startingAGameRevealsExactlyTheChosenRowsAndLocksTheSettings();
    void enterOrSpaceOnTheOpeningFocusStartsAGame_data();
    void enterOrSpaceOnTheOpeningFocusStartsAGame();
    void eachTypedCharacterIsOneBoxsEntryAndMovesTheFocusRight();
    void aPastedTextOfSeveralCharactersIsOneEntry();
    void aScoredRowShowsItsCountsBesideItAndOpensTheNextRow_data();
    void aScoredRowShowsItsCountsBesideItAndOpensTheNextRow();
    void aWinBeforeTheLastRowShowsThePanelAndFreezesEveryBox();
    void theLastRowDecidesTheGame_data();
    void theLastRowDecidesTheGame();
    void easyModePaintsExactlyTheExactBoxesGreen_data();
    void easyModePaintsExactlyTheExactBoxesGreen();
    void aTallyStopsAt32767AndStillReadsAsIt();
};

// "&INICI JOC" shows rows 1 to jugades, opens only Txtjugada1(3) and greys button and settings.
void TestFrmJocPlay::startingAGameRevealsExactlyTheChosenRowsAndLocksTheSettings_data() {
    QTest::addColumn<int>("rows");
    for (int rows : {1, 5, 8, 10})
        QTest::addRow("%d rows", rows) << rows;
}

void TestFrmJocPlay::startingAGameRevealsExactlyTheChosenRowsAndLocksTheSettings() {
    QFETCH(int, rows);
    GameSession s;
    s.chooseRows(rows);
    s.startGame("0831");

    QCOMPARE(shownRows(s), rows);
    for (int row = 1; row <= 10; ++row) {
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(s.shown(s.box(row, i)), row <= rows);
            // Hidden rows past the chosen count stay enabled, and among shown rows only box(1,3)
            // is open. With rows 5, row 7 is enabled but hidden, while row 2 is disabled.
            QCOMPARE(s.box(row, i)->isEnabled(), row > rows || (row == 1 && i == 3));
        }
        QCOMPARE(s.shown(s.rowNumber(row)), row <= rows);
    }
    QCOMPARE(QApplication::focusWidget(), s.box(1, 3));
    const QString code = QStringLiteral("0831");
    for (int i = 0; i < 4; ++i) {
        // codeBox(i) holds code[3 - i], so for "0831" codeBox(3) shows "0" and codeBox(0) shows
        // "1".
        QCOMPARE(s.codeBox(i)->text(), QString(code[3 - i]));
        QVERIFY(!s.codeBox(i)->isEnabled());
    }
    QVERIFY(s.shown(s.label("Lblrecordatori")));
    QVERIFY(!s.button("Cmdinici")->isEnabled());
    for (const char* submenu : {"MNUJUGADES", "MNUMODE", "MNUDIFICULTAT"})
        QVERIFY2(!s.menu(submenu)->menuAction()->isEnabled(), submenu);
    for (const char* still : {"MNUFITXER", "MNUJOC", "MNUAJUDA"})
        QVERIFY2(s.menu(still)->menuAction()->isEnabled(), still);
    for (const char* item : {"MNUEND", "MNUINSTRUCCIONS", "MNUREFERENT"})
        QVERIFY2(s.item(item)->isEnabled(), item);
    QVERIFY(!panelShown(s));
}

// The focused "&INICI JOC" is an auto-default button: Enter and Space both click it.
void TestFrmJocPlay::enterOrSpaceOnTheOpeningFocusStartsAGame_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void TestFrmJocPlay::enterOrSpaceOnTheOpeningFocusStartsAGame() {
    QFETCH(Qt::Key, key);
    GameSession s;
    // Queued before the key press, because the press itself starts the game and draws the code
    // from the fake source.
    s.fakes.source.queueCode("1234");
    GameSession::pressKey(key);
    // Cmdinici disabled and focus on box(1,3) together show that the key press started a game.
    QVERIFY(!s.button("Cmdinici")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.box(1, 3));
}

// Each typed character closes its box and opens the next one right; counts stay 0 meanwhile.
void TestFrmJocPlay::eachTypedCharacterIsOneBoxsEntryAndMovesTheFocusRight() {
    GameSession s;
    s.startGame("1234");
    // Within a row the focus goes straight from box to box, never through another
    // control that a screen reader would announce on the way.
    FocusInCounter solutionFocus(s.button(QStringLiteral("CmdSolucio")));
    GameSession::type(QStringLiteral("4"));
    QCOMPARE(s.box(1, 3)->text(), QStringLiteral("4"));
    QVERIFY(!s.box(1, 3)->isEnabled());
    QVERIFY(s.box(1, 2)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.box(1, 2));
    // A non-digit is an entry like any other: "x" lands in box 2 and "1" in box 1, which leaves
    // box 0 as the only open box with the counts still 0.
    GameSession::type(QStringLiteral("x1"));
    QCOMPARE(s.box(1, 2)->text(), QStringLiteral("x"));
    QCOMPARE(s.box(1, 1)->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), s.box(1, 0));
    QCOMPARE(solutionFocus.count, 0);
    QCOMPARE(openBoxes(s), 1);
    QCOMPARE(s.window->state().morts, 0);
    QCOMPARE(s.window->state().ferits, 0);
    QVERIFY(s.mortsLabel(1)->text().isEmpty());
}

// A pasted text is the box's one entry, however long; it is compared as a whole.
void TestFrmJocPlay::aPastedTextOfSeveralCharactersIsOneEntry() {
    GameSession s;
    s.startGame("1234");
    QApplication::clipboard()->setText(QStringLiteral("12"));
    // Ctrl+V with "12" on the clipboard puts both characters into box 3 as one entry.
    GameSession::pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.box(1, 3)->text(), QStringLiteral("12"));
    QVERIFY(!s.box(1, 3)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.box(1, 2));
    GameSession::type(QStringLiteral("234"));
    // The row reads "12","2","3","4" against 1 2 3 4. Boxes holding 2, 3 and 4 match their
    // positions, giving 3 morts, and "12" equals no code digit, giving 0 ferits. Counts are shown
    // with a leading space.
    QCOMPARE(s.mortsLabel(1)->text(), QStringLiteral(" 3"));
    QCOMPARE(s.feritsLabel(1)->text(), QStringLiteral(" 0"));
}

// Against the code 1 2 3 4 a scored row shows " morts" and " ferits", then the next row
// opens and the focus goes straight to it, not through "&Solució" on the way.
void TestFrmJocPlay::aScoredRowShowsItsCountsBesideItAndOpensTheNextRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<int>("morts");
    QTest::addColumn<int>("ferits");
    // The data expects every non-exact entry that occurs in the code to add one ferit, repeats
    // included. "1111" gives 1 mort for the first character and 3 ferits for the other ones, and
    // "4411" gives 0 morts and 4 ferits.
    QTest::newRow("reversed") << 1 << "4321" << 0 << 4;
    QTest::newRow("last two swapped") << 2 << "1243" << 2 << 2;
    QTest::newRow("first two swapped") << 1 << "2134" << 2 << 2;
    QTest::newRow("nothing") << 3 << "5678" << 0 << 0;
    QTest::newRow("four ones") << 1 << "1111" << 1 << 3;
    QTest::newRow("four threes") << 4 << "3333" << 1 << 3;
    QTest::newRow("two twos") << 1 << "2256" << 1 << 1;
    QTest::newRow("two digits, four ferits") << 2 << "4411" << 0 << 4;
    QTest::newRow("a letter") << 1 << "123x" << 3 << 0;
}

void TestFrmJocPlay::aScoredRowShowsItsCountsBesideItAndOpensTheNextRow() {
    QFETCH(int, row);
    QFETCH(QString, guess);
    QFETCH(int, morts);
    QFETCH(int, ferits);
    GameSession s;
    s.startGame("1234");
    // Plays row - 1 non-winning rows first, so the row scored here is the given row; state holds
    // only the latest row's counts.
    GameSession::missRows(row - 1);
    FocusInCounter solutionFocus(s.button(QStringLiteral("CmdSolucio")));
    GameSession::type(guess);

    QCOMPARE(solutionFocus.count, 0);
    QCOMPARE(s.window->state().morts, morts);
    QCOMPARE(s.window->state().ferits, ferits);
    QCOMPARE(s.mortsLabel(row)->text(), QString(" %1").arg(morts));
    QCOMPARE(s.feritsLabel(row)->text(), QString(" %1").arg(ferits));
    for (int i = 0; i < 4; ++i)
        QVERIFY(!s.box(row, i)->isEnabled());
    // row + 1 stays within the default five rows, because the data uses row 4 at most.
    QVERIFY(s.box(row + 1, 3)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.box(row + 1, 3));
    QCOMPARE(openBoxes(s), 1);
    QVERIFY(s.mortsLabel(row + 1)->text().isEmpty());
    QVERIFY(!panelShown(s));
}

// A win before the last row shows "El mejor", counts it and disables all forty boxes.
void TestFrmJocPlay::aWinBeforeTheLastRowShowsThePanelAndFreezesEveryBox() {
    GameSession s;
    s.startGame("1234");
    GameSession::missRows(1);
    GameSession::type(QStringLiteral("1234"));

    QVERIFY(panelShown(s));
    QCOMPARE(s.label("Lblqualificacio")->text(), QStringLiteral("El mejor"));
    QCOMPARE(s.lineEdit("txtguanyades")->text(), QStringLiteral(" 1"));
    // The loss tally field stays empty while its count is zero; only the win field reads " 1".
    QVERIFY(s.lineEdit("txtperdudes")->text().isEmpty());
    QCOMPARE(s.window->state().guanyades, 1);
    QCOMPARE(s.window->state().perdudes, 0);
    QCOMPARE(s.mortsLabel(2)->text(), QStringLiteral(" 4"));
    QCOMPARE(s.feritsLabel(2)->text(), QStringLiteral(" 0"));
    for (int row = 1; row <= 10; ++row)
        for (int i = 0; i < 4; ++i)
            QVERIFY(!s.box(row, i)->isEnabled()); // hidden rows included
    QVERIFY(s.mortsLabel(3)->text().isEmpty());
    // The win leaves the shown rows at the default five.
    QVERIFY(s.shown(s.box(5, 3)) && !s.shown(s.box(6, 3)));
}

// Row jugades is the last: without four morts it is a loss, with them a win only.
void TestFrmJocPlay::theLastRowDecidesTheGame_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastGuess");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("wonText");
    QTest::addColumn<QString>("lostText");
    const QString loss = QStringLiteral("Otra vez sera...");
    // With 1 row, missRows(0) plays nothing, so "1243" is scored on the last row. Its two morts
    // are not four, so the game is lost.
    QTest::newRow("1 row lost") << 1 << "1243" << loss << ""
                                << " 1";
    QTest::newRow("9 rows lost") << 9 << "1235" << loss << ""
                                 << " 1";
    QTest::newRow("10 rows lost") << 10 << "5678" << loss << ""
                                  << " 1";
    QTest::newRow("10 rows won on row 10") << 10 << "1234"
                                           << "El mejor"
                                           << " 1"
                                           << "";
}

void TestFrmJocPlay::theLastRowDecidesTheGame() {
    QFETCH(int, rows);
    QFETCH(QString, lastGuess);
    QFETCH(QString, verdict);
    QFETCH(QString, wonText);
    QFETCH(QString, lostText);
    GameSession s;
    s.chooseRows(rows);
    s.startGame("1234");
    GameSession::missRows(rows - 1);
    QVERIFY(!panelShown(s));
    QCOMPARE(QApplication::focusWidget(), s.box(rows, 3));
    GameSession::type(lastGuess);

    QVERIFY(panelShown(s));
    QCOMPARE(s.label("Lblqualificacio")->text(), verdict);
    QCOMPARE(s.lineEdit("txtguanyades")->text(), wonText);
    QCOMPARE(s.lineEdit("txtperdudes")->text(), lostText);
    // Exactly one outcome is recorded per game, whichever way it ended.
    QCOMPARE(s.window->state().guanyades + s.window->state().perdudes, 1);
    QCOMPARE(openBoxes(s), 0);
    QCOMPARE(shownRows(s), rows);
    if (rows < 10)
        QVERIFY(!s.shown(s.box(rows + 1, 3)));
}

// Easy mode paints exactly the exact boxes green, disabled as they are; hard mode none.
void TestFrmJocPlay::easyModePaintsExactlyTheExactBoxesGreen_data() {
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QList<bool>>("greenByIndex");
    // greenByIndex is by box index, and box 3 takes the first character. For "1243", the exact
    // characters 1 and 2 sit in boxes 3 and 2, hence {false, false, true, true}. For "3333", only
    // the third character is exact, and it sits in box 1.
    QTest::newRow("easy, two exact") << "MNUFACIL"
                                     << "1243" << QList<bool>{false, false, true, true};
    QTest::newRow("easy, one exact") << "MNUFACIL"
                                     << "3333" << QList<bool>{false, true, false, false};
    QTest::newRow("easy, none exact") << "MNUFACIL"
                                      << "4321" << QList<bool>{false, false, false, false};
    QTest::newRow("hard, two exact") << "MNUDIFICIL"
                                     << "1243" << QList<bool>{false, false, false, false};
}

void TestFrmJocPlay::easyModePaintsExactlyTheExactBoxesGreen() {
    QFETCH(QString, difficulty);
    QFETCH(QString, guess);
    QFETCH(QList<bool>, greenByIndex);
    GameSession s;
    s.choose(difficulty);
    s.startGame("1234");
    GameSession::type(guess);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!s.box(1, i)->isEnabled());
        const QPalette palette = s.box(1, i)->palette();
        // Both palette groups are checked because the scored box is disabled, yet it must show
        // green whichever group is drawn.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base) == QColor(0, 255, 0),
                 greenByIndex[i]);
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base) == QColor(0, 255, 0),
                 greenByIndex[i]);
        // The entry keeps the ordinary text colour so it stays legible on the green.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text),
                 palette.color(QPalette::Active, QPalette::Text));
    }
    // Row 2 has not been scored, so none of its boxes may be green.
    for (int i = 0; i < 4; ++i)
        QVERIFY(s.box(2, i)->palette().color(QPalette::Disabled, QPalette::Base) !=
                QColor(0, 255, 0));
}

// The tally rule the window counts with stops at 32767, which reads " 32767".
void TestFrmJocPlay::aTallyStopsAt32767AndStillReadsAsIt() {
    quilovanta::GameState state;
    // Number's maximum is 32767, as the comparisons below assert. Two wins from max - 1 reach the
    // maximum and stay there, and one loss at the maximum leaves it unchanged.
    state.guanyades = std::numeric_limits<quilovanta::Number>::max() - 1;
    state.perdudes = std::numeric_limits<quilovanta::Number>::max();
    quilovanta::recordOutcome(state, quilovanta::Outcome::guanyada);
    quilovanta::recordOutcome(state, quilovanta::Outcome::guanyada);
    quilovanta::recordOutcome(state, quilovanta::Outcome::perduda);
    QCOMPARE(state.guanyades, 32767);
    QCOMPARE(state.perdudes, 32767);
    // formatNombre puts the same leading space before the number as the count labels do.
    QCOMPARE(quilovanta::formatNombre(state.guanyades), std::string(" 32767"));
}

QTEST_MAIN(TestFrmJocPlay)
#include "test_frmjoc_play.moc"
