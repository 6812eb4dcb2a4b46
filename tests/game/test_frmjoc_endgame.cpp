#include "tests/game/game_session.h"

#include <QtTest>
#include <functional>

using gametest::GameSession;

namespace {

bool anyPanelPartShown(const GameSession& s) {
    return s.shown(s.frame("Frmqualificacio")) || s.shown(s.frame("Frmpartides")) ||
           s.shown(s.button("Cmdyes")) || s.shown(s.button("Cmdno"));
}

// Plays a whole game of `rows` rows and loses it on its last row, in easy mode when
// `easy`, with entries that leave an exact box green on every row.
void loseGame(GameSession& s, int rows, bool easy = false) {
    s.chooseRows(rows);
    s.choose(easy ? "MNUFACIL" : "MNUDIFICIL");
    s.startGame("1234");
    for (int row = 0; row < rows; ++row)
        GameSession::type(QStringLiteral("1567"));
}

// Every widget the focus lands on while `act` runs, in order. A screen reader speaks each
// focus change, so a control the focus only passes through is heard too.
QList<QWidget*> focusPath(const std::function<void()>& act) {
    QList<QWidget*> path;
    const QMetaObject::Connection watch = QObject::connect(
        qApp, &QApplication::focusChanged, [&path](QWidget*, QWidget* now) { path.append(now); });
    act();
    QObject::disconnect(watch);
    return path;
}

} // namespace

class TestFrmJocEndOfGame : public QObject {
    Q_OBJECT
private slots:
    void siAfterAGameGivesBackAnEmptyWaitingBoard_data();
    void siAfterAGameGivesBackAnEmptyWaitingBoard();
    void theNextGameUsesItsOwnNumberOfRows_data();
    void theNextGameUsesItsOwnNumberOfRows();
    void tallyBoxesShowTheTallyAgainAtTheNextFinishedGame();
    void solucioShowsTheCodeBoxesLeftmostFirstInAnyState_data();
    void solucioShowsTheCodeBoxesLeftmostFirstInAnyState();
    void noEndsTheProgramAtOnce();
    void endEndsTheProgramInEveryState_data();
    void endEndsTheProgramInEveryState();
    void theFocusGoesStraightWhereThePlayerActsNext_data();
    void theFocusGoesStraightWhereThePlayerActsNext();
};

// "&Si" empties and hides the rows, whitens boxes, clears counts and code, keeps state and numbers.
void TestFrmJocEndOfGame::siAfterAGameGivesBackAnEmptyWaitingBoard_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("7 rows") << 7;
    QTest::newRow("10 rows") << 10;
}

void TestFrmJocEndOfGame::siAfterAGameGivesBackAnEmptyWaitingBoard() {
    QFETCH(int, rows);
    GameSession s;
    loseGame(s, rows, true);
    QVERIFY(anyPanelPartShown(s));
    const quilovanta::GameState before = s.window->state();
    s.click("Cmdyes");

    QVERIFY(!anyPanelPartShown(s));
    QCOMPARE(s.window->state(), before);
    for (int row = 1; row <= 10; ++row) {
        for (int i = 0; i < 4; ++i) {
            QLineEdit* box = s.box(row, i);
            QVERIFY(!s.shown(box));
            QVERIFY(box->isEnabled());
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
        }
        QVERIFY(s.mortsLabel(row)->text().isEmpty());
        QVERIFY(s.feritsLabel(row)->text().isEmpty());
        QCOMPARE(s.shown(s.rowNumber(row)), row <= rows);
    }
    for (int i = 0; i < 4; ++i) {
        QVERIFY(s.codeBox(i)->text().isEmpty());
        QVERIFY(!s.codeBox(i)->isEnabled());
    }
    QVERIFY(s.button("Cmdinici")->isEnabled());
    for (const char* submenu : {"MNUJUGADES", "MNUMODE", "MNUDIFICULTAT"})
        QVERIFY2(s.menu(submenu)->menuAction()->isEnabled(), submenu);
    QVERIFY(s.shown(s.label("Lblrecordatori")));
    QCOMPARE(s.lineEdit("txtperdudes")->text(), QStringLiteral(" 1"));
    QCOMPARE(s.label("Lblqualificacio")->text(), QStringLiteral("Otra vez sera..."));
}

// After "&Si" the next game ends on its own last row; older row numbers stay shown.
void TestFrmJocEndOfGame::theNextGameUsesItsOwnNumberOfRows_data() {
    QTest::addColumn<int>("firstRows");
    QTest::addColumn<int>("nextRows");
    QTest::newRow("8 then 5") << 8 << 5;
    QTest::newRow("3 then 10") << 3 << 10;
}

void TestFrmJocEndOfGame::theNextGameUsesItsOwnNumberOfRows() {
    QFETCH(int, firstRows);
    QFETCH(int, nextRows);
    GameSession s;
    loseGame(s, firstRows);
    s.click("Cmdyes");
    s.chooseRows(nextRows);
    s.startGame("9876");

    for (int row = 1; row <= 10; ++row) {
        QCOMPARE(s.shown(s.box(row, 0)), row <= nextRows);
        QCOMPARE(s.shown(s.rowNumber(row)), row <= qMax(firstRows, nextRows));
    }
    GameSession::missRows(nextRows - 1); // 5678 never wins against 9876
    QVERIFY(!anyPanelPartShown(s));
    QCOMPARE(QApplication::focusWidget(), s.box(nextRows, 3));
    GameSession::type(QStringLiteral("1234"));
    QVERIFY(anyPanelPartShown(s));
    QCOMPARE(s.label("Lblqualificacio")->text(), QStringLiteral("Otra vez sera..."));
    QCOMPARE(s.lineEdit("txtperdudes")->text(), QStringLiteral(" 2"));
}

// Text typed into a tally box is not the tally: the next win or loss writes it again.
void TestFrmJocEndOfGame::tallyBoxesShowTheTallyAgainAtTheNextFinishedGame() {
    GameSession s;
    QTest::mouseClick(s.lineEdit("txtguanyades"), Qt::LeftButton);
    GameSession::type(QStringLiteral("99"));
    s.startGame("1234");
    GameSession::type(QStringLiteral("1234"));
    QCOMPARE(s.lineEdit("txtguanyades")->text(), QStringLiteral(" 1"));
    s.click("Cmdyes");
    s.startGame("5678");
    GameSession::type(QStringLiteral("5678"));
    QCOMPARE(s.lineEdit("txtguanyades")->text(), QStringLiteral(" 2"));
    QCOMPARE(s.window->state().guanyades, 2);
}

// "&Solució" shows the code boxes' texts, leftmost first, titled "QUILOV~1", changing nothing.
void TestFrmJocEndOfGame::solucioShowsTheCodeBoxesLeftmostFirstInAnyState_data() {
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("message");
    QTest::newRow("before any game") << "waiting"
                                     << "";
    QTest::newRow("before any game, typed into") << "typed"
                                                 << "9ab";
    QTest::newRow("during a game") << "playing"
                                   << "0812";
    QTest::newRow("with the panel shown") << "over"
                                          << "0812";
    QTest::newRow("after Si") << "reset"
                              << "";
}

void TestFrmJocEndOfGame::solucioShowsTheCodeBoxesLeftmostFirstInAnyState() {
    QFETCH(QString, when);
    QFETCH(QString, message);
    GameSession s;
    if (when == "typed") {
        QTest::mouseClick(s.codeBox(3), Qt::LeftButton);
        GameSession::type(QStringLiteral("9"));
        QTest::mouseClick(s.codeBox(0), Qt::LeftButton);
        GameSession::type(QStringLiteral("ab"));
    } else if (when != "waiting") {
        s.startGame("0812");
        GameSession::type(QStringLiteral("08"));
        if (when == "over" || when == "reset")
            GameSession::type(QStringLiteral("12"));
        if (when == "reset")
            s.click("Cmdyes");
    }
    QWidget* const focusBefore = QApplication::focusWidget();
    const quilovanta::GameState stateBefore = s.window->state();
    const bool panelBefore = anyPanelPartShown(s);
    s.click("CmdSolucio");

    QCOMPARE(s.fakes.messages.shown.size(), std::size_t{1});
    const auto& shown = s.fakes.messages.shown.front();
    QCOMPARE(shown.parent.data(), s.window.get());
    QCOMPARE(shown.title, QStringLiteral("QUILOV~1"));
    QCOMPARE(shown.text, message);
    QCOMPARE(s.window->state(), stateBefore);
    QCOMPARE(anyPanelPartShown(s), panelBefore);
    if (when == "playing") {
        QVERIFY(s.box(1, 1)->isEnabled());
        QVERIFY(focusBefore == s.box(1, 1));
    }
}

// "&No" asks the program to end, once, and nothing else happens.
void TestFrmJocEndOfGame::noEndsTheProgramAtOnce() {
    GameSession s;
    loseGame(s, 1);
    s.click("Cmdno");
    QCOMPARE(s.fakes.programEnd.calls, 1);
    QVERIFY(s.fakes.messages.shown.empty());
    QVERIFY(anyPanelPartShown(s));
    QVERIFY(!s.button("Cmdinici")->isEnabled());
}

// "End" asks the program to end once, whether waiting, playing or with the panel shown.
void TestFrmJocEndOfGame::endEndsTheProgramInEveryState_data() {
    QTest::addColumn<int>("entries");
    QTest::newRow("waiting") << -1;
    QTest::newRow("playing") << 2;
    QTest::newRow("game over") << 4;
}

void TestFrmJocEndOfGame::endEndsTheProgramInEveryState() {
    QFETCH(int, entries);
    GameSession s;
    if (entries >= 0) {
        s.chooseRows(1);
        s.startGame("1234");
        GameSession::type(QStringLiteral("5678").left(entries));
    }
    const quilovanta::GameState stateBefore = s.window->state();
    const bool panelBefore = anyPanelPartShown(s);
    s.choose("MNUEND");
    QCOMPARE(s.fakes.programEnd.calls, 1);
    QCOMPARE(s.window->state(), stateBefore);
    QCOMPARE(anyPanelPartShown(s), panelBefore);
    QVERIFY(s.fakes.messages.shown.empty());
}

// Real keys from start to end of a game: Alt+I goes straight to row 1's first box, the
// digit that ends a game (won or lost) straight to "&Si", and Enter there straight to
// "&INICI JOC" with a new board.
void TestFrmJocEndOfGame::theFocusGoesStraightWhereThePlayerActsNext_data() {
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("won") << "1234";
    QTest::newRow("lost") << "5678";
}

void TestFrmJocEndOfGame::theFocusGoesStraightWhereThePlayerActsNext() {
    QFETCH(QString, lastRow);
    GameSession s;
    s.chooseRows(2);
    QPushButton* const inici = s.button("Cmdinici");
    inici->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), inici);
    s.fakes.source.queueCode("1234");

    // An access key clicks after the button's short animation.
    QCOMPARE(focusPath([inici] {
                 GameSession::pressKey(Qt::Key_I, Qt::AltModifier);
                 static_cast<void>(QTest::qWaitFor([inici] { return !inici->isEnabled(); }));
             }),
             QList<QWidget*>{s.box(1, 3)});
    GameSession::type(QStringLiteral("5671"));
    GameSession::type(lastRow.left(3));
    QCOMPARE(focusPath([&] { GameSession::type(lastRow.right(1)); }),
             QList<QWidget*>{s.button("Cmdyes")});
    QVERIFY(s.shown(s.button("Cmdno")));

    QCOMPARE(focusPath([] { GameSession::pressKey(Qt::Key_Return); }), QList<QWidget*>{inici});
    QVERIFY(inici->isEnabled());
    QVERIFY(!anyPanelPartShown(s));
    QVERIFY(!s.shown(s.box(1, 3)));
}

QTEST_MAIN(TestFrmJocEndOfGame)
#include "test_frmjoc_endgame.moc"
