/*
 * Checks the game window's menus through a fresh GameSession per test, driven by choose,
 * startGame, type and click. A settings item in MNUJUGADES, MNUMODE or MNUDIFICULTAT moves its
 * submenu's single check mark and sets one field of the window's state. Those three submenus stay
 * disabled from the start of a game until Cmdyes is clicked. MNUINSTRUCCIONS only records a
 * request on the fake help service. MNUREFERENT replaces the game window with an About window.
 */
#include "behaviour/application.h"
#include "tests/game/game_session.h"
#include "ui/about/frmacercade.h"
#include "ui/forms/qt_text.h"
#include "ui/forms/windows.h"

#include <QPointer>
#include <QtTest>

using gametest::GameSession;

namespace {

// Lists the object names of the checked actions in the submenu's own action order; the tests
// expect exactly one name, so a missing mark or a second mark both fail the comparison.
QStringList checkedItems(const GameSession& s, const char* submenu) {
    QStringList checked;
    for (const QAction* item : s.menu(submenu)->actions())
        if (item->isChecked())
            checked << item->objectName();
    return checked;
}

bool settingsMenusEnabled(const GameSession& s) {
    return s.menu("MNUJUGADES")->menuAction()->isEnabled() &&
           s.menu("MNUMODE")->menuAction()->isEnabled() &&
           s.menu("MNUDIFICULTAT")->menuAction()->isEnabled();
}

// Kept separate from negating settingsMenusEnabled, because that negation would pass when only one
// of the three submenus is greyed; this requires all three to be greyed.
bool settingsMenusDisabled(const GameSession& s) {
    return !s.menu("MNUJUGADES")->menuAction()->isEnabled() &&
           !s.menu("MNUMODE")->menuAction()->isEnabled() &&
           !s.menu("MNUDIFICULTAT")->menuAction()->isEnabled();
}

} // namespace

class TestFrmJocMenus : public QObject {
    Q_OBJECT
private slots:
    void aSettingsItemMovesItsMarkAndSetsItsField_data();
    void aSettingsItemMovesItsMarkAndSetsItsField();
    void manualStillDrawsTheCodeFromTheGenerator();
    void theSettingsSubmenusAreGreyedFromTheStartOfAGameToSi();
    void instruccionsAsksTheHelpViewerEachTimeAndLeavesTheGameAlone();
    void referentOpensTheAboutWindowAndDestroysTheGameWindow();
};

// A settings item moves its submenu's mark and sets its field; the marked item changes nothing.
void TestFrmJocMenus::aSettingsItemMovesItsMarkAndSetsItsField_data() {
    // The choices are applied in order, and the last three columns are the expected fields
    // afterwards. Rows that leave a field alone expect jugades 5, modeGenera 2 and dificil 1,
    // which is the starting state. The "again" rows pick the already-marked item, so they expect
    // that starting state unchanged.
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("jugades");
    QTest::addColumn<int>("modeGenera");
    QTest::addColumn<int>("dificil");
    QTest::newRow("8 rows") << QStringList{"numero(8)"} << "MNUJUGADES"
                            << "numero(8)" << 8 << 2 << 1;
    QTest::newRow("5 again") << QStringList{"numero(5)"} << "MNUJUGADES"
                             << "numero(5)" << 5 << 2 << 1;
    QTest::newRow("1 then 10") << QStringList{"numero(1)", "numero(10)"} << "MNUJUGADES"
                               << "numero(10)" << 10 << 2 << 1;
    QTest::newRow("Manual") << QStringList{"MNUGENERA(1)"} << "MNUMODE"
                            << "MNUGENERA(1)" << 5 << 1 << 1;
    QTest::newRow("Manual then Automatic")
        << QStringList{"MNUGENERA(1)", "MNUGENERA(2)"} << "MNUMODE"
        << "MNUGENERA(2)" << 5 << 2 << 1;
    QTest::newRow("Automatic again") << QStringList{"MNUGENERA(2)"} << "MNUMODE"
                                     << "MNUGENERA(2)" << 5 << 2 << 1;
    QTest::newRow("Facil") << QStringList{"MNUFACIL"} << "MNUDIFICULTAT"
                           << "MNUFACIL" << 5 << 2 << 0;
    QTest::newRow("Facil twice") << QStringList{"MNUFACIL", "MNUFACIL"} << "MNUDIFICULTAT"
                                 << "MNUFACIL" << 5 << 2 << 0;
    QTest::newRow("Facil then Dificil") << QStringList{"MNUFACIL", "MNUDIFICIL"} << "MNUDIFICULTAT"
                                        << "MNUDIFICIL" << 5 << 2 << 1;
    QTest::newRow("Dificil again") << QStringList{"MNUDIFICIL"} << "MNUDIFICULTAT"
                                   << "MNUDIFICIL" << 5 << 2 << 1;
}

void TestFrmJocMenus::aSettingsItemMovesItsMarkAndSetsItsField() {
    QFETCH(QStringList, choices);
    QFETCH(QString, submenu);
    QFETCH(QString, marked);
    QFETCH(int, jugades);
    QFETCH(int, modeGenera);
    QFETCH(int, dificil);
    GameSession s;
    // The expected state starts as a copy of the session's initial state, so the QCOMPARE below
    // fails if anything other than these three fields changes.
    quilovanta::GameState expected = s.window->state();
    expected.jugades = static_cast<quilovanta::Number>(jugades);
    expected.modeGenera = static_cast<quilovanta::Number>(modeGenera);
    expected.dificil = static_cast<quilovanta::Number>(dificil);
    for (const QString& choice : choices)
        s.choose(choice);
    QCOMPARE(s.window->state(), expected);
    QCOMPARE(checkedItems(s, qPrintable(submenu)), QStringList{marked});
    // The other submenus keep their marks.
    if (submenu != "MNUJUGADES")
        QCOMPARE(checkedItems(s, "MNUJUGADES"), QStringList{"numero(5)"});
    // The starting marks are numero(5), MNUGENERA(2) and MNUDIFICIL, which match the default field
    // values in the data rows.
    if (submenu != "MNUMODE")
        QCOMPARE(checkedItems(s, "MNUMODE"), QStringList{"MNUGENERA(2)"});
    if (submenu != "MNUDIFICULTAT")
        QCOMPARE(checkedItems(s, "MNUDIFICULTAT"), QStringList{"MNUDIFICIL"});
}

// "Manual" changes nothing about play: the next game draws its code at random.
void TestFrmJocMenus::manualStillDrawsTheCodeFromTheGenerator() {
    GameSession s;
    s.choose("MNUGENERA(1)");
    // Taken after the menu choice, so the delta below counts only the draws made by starting the
    // game.
    const std::size_t takenBefore = s.fakes.source.taken();
    s.startGame("4096");
    // Four draws, one per code digit. codeBox(3) holds the first digit, so reading boxes 3 down to
    // 0 gives "4096".
    QCOMPARE(s.fakes.source.taken(), takenBefore + 4);
    QCOMPARE(s.codeBox(3)->text() + s.codeBox(2)->text() + s.codeBox(1)->text() +
                 s.codeBox(0)->text(),
             QStringLiteral("4096"));
}

// The three settings submenus are greyed from "&INICI JOC" to "&Si"; other menus never are.
void TestFrmJocMenus::theSettingsSubmenusAreGreyedFromTheStartOfAGameToSi() {
    GameSession s;
    QVERIFY(settingsMenusEnabled(s));
    // With only one row, typing "5678" against "1234" fills the last row and ends the game, yet
    // the submenus must stay greyed until Cmdyes.
    s.chooseRows(1);
    s.startGame("1234");
    QVERIFY(settingsMenusDisabled(s));
    GameSession::type(QStringLiteral("5678"));
    QVERIFY(settingsMenusDisabled(s));
    for (const char* always : {"MNUFITXER", "MNUJOC", "MNUAJUDA"})
        QVERIFY2(s.menu(always)->menuAction()->isEnabled(), always);
    for (const char* item : {"MNUEND", "MNUINSTRUCCIONS", "MNUREFERENT"})
        QVERIFY2(s.item(item)->isEnabled(), item);
    s.click("Cmdyes");
    QVERIFY(settingsMenusEnabled(s));
}

// Each "Instruccions" asks the viewer for "ajuda.hlp" on behalf of the window; play goes on.
void TestFrmJocMenus::instruccionsAsksTheHelpViewerEachTimeAndLeavesTheGameAlone() {
    GameSession s;
    s.startGame("1234");
    GameSession::type(QStringLiteral("1"));
    // Snapshot taken mid-row, after one digit, so the check below proves the help requests neither
    // score nor reset the row.
    const quilovanta::GameState stateBefore = s.window->state();
    for (int time = 0; time < 2; ++time)
        s.choose("MNUINSTRUCCIONS");

    QCOMPARE(s.fakes.help.requests.size(), std::size_t{2});
    for (const auto& request : s.fakes.help.requests) {
        QCOMPARE(request.onBehalfOf.data(), s.window.get());
        QCOMPARE(request.helpFile, QStringLiteral("ajuda.hlp"));
    }
    QCOMPARE(quilovanta::toQt(quilovanta::behaviour::applicationHelpFile()),
             QStringLiteral("ajuda.hlp"));
    QCOMPARE(s.window->state(), stateBefore);
    QVERIFY(s.box(1, 2)->isEnabled());
    // Polled because the focus may settle only after the event loop runs. box(1,2) is the next
    // open box after one entry in box(1,3).
    QTRY_COMPARE(QApplication::focusWidget(), s.box(1, 2));
    GameSession::type(QStringLiteral("2"));
    QCOMPARE(s.box(1, 2)->text(), QStringLiteral("2"));
}

// "Referent a..." shows an ownerless About window and closes and destroys the game window.
void TestFrmJocMenus::referentOpensTheAboutWindowAndDestroysTheGameWindow() {
    // Built without GameSession because the game window gets destroyed here; the QPointer turns
    // null when that happens, which QTRY_VERIFY polls for.
    quilovanta::testing::FakeServices fakes;
    const QPointer<FrmJoc> game = quilovanta::showOwnWindow<FrmJoc>(fakes.services);
    QVERIFY(QTest::qWaitForWindowExposed(game.data()));
    game->findChild<QAction*>("MNUREFERENT")->trigger();

    QTRY_VERIFY(game.isNull());
    QPointer<frmacercade> about;
    // The About window has no parent, so it is found among the top-level widgets; the last match
    // wins.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmacercade*>(window))
            about = found;
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(about->parentWidget() == nullptr);
    // Zero calls means closing the game window this way does not end the program.
    QCOMPARE(fakes.programEnd.calls, 0);
    // Deleted by hand so the About window does not outlive this test and show up in later ones.
    delete about.data();
}

QTEST_MAIN(TestFrmJocMenus)
#include "test_frmjoc_menus.moc"
