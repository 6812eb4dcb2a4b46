#include "behaviour/application.h"
#include "behaviour/frmjoc.h"
#include "tests/behaviour/recording.h"

#include <QtTest>
#include <algorithm>

using namespace quilovanta::behaviour::frmjoc;
using behaviourtest::Recording;
using behaviourtest::utf8;
using quilovanta::behaviour::Colour;
using quilovanta::behaviour::Text;

namespace {

// A game window's behaviour, opened, with its recording front end.
struct Session {
    Session() : window(recording) {
        recording.window = &window;
        window.setView(&recording);
        window.open();
    }
    void start(const char* code) {
        recording.source.queueCode(code);
        window.click(Cmdinici);
    }
    // One entry per character, into whichever box holds the focus.
    void type(const QString& text) {
        for (const QChar ch : text)
            window.textEdited(window.focus(), std::u16string(1, ch.unicode()));
    }
    QString text(int control) const {
        const Text& t = window.control(control).text;
        return QString::fromUtf16(t.data(), static_cast<qsizetype>(t.size()));
    }

    Recording recording;
    quilovanta::behaviour::FrmJoc window;
};

// The controls that lost the focus's ability (disabled or hidden) while holding it.
QStringList controlsLeftUnderTheFocus(const std::vector<std::string>& log,
                                      const std::string& first) {
    QStringList faults;
    std::string focus = first;
    for (const std::string& line : log) {
        if (line.rfind("focus ", 0) == 0)
            focus = line.substr(6);
        else if (line == "enabled " + focus + " false" || line == "visible " + focus + " false")
            faults << QString::fromStdString(line);
    }
    return faults;
}

} // namespace

class TestFrmJocBehaviour : public QObject {
    Q_OBJECT
private slots:
    void theWindowLoadsWithTheDesignsValuesAndTheFocusOnTheStartButton();
    void startingAGameRevealsTheRowsItAllows_data();
    void startingAGameRevealsTheRowsItAllows();
    void theFocusMovesOnBeforeTheControlThatHeldItIsClosed_data();
    void theFocusMovesOnBeforeTheControlThatHeldItIsClosed();
    void aScoredRowShowsItsCountsAndInEasyModeItsExactBoxes_data();
    void aScoredRowShowsItsCountsAndInEasyModeItsExactBoxes();
    void theEndOfAGameIsAnnouncedOnceAfterThePanelIsShown_data();
    void theEndOfAGameIsAnnouncedOnceAfterThePanelIsShown();
    void theResetEmptiesTheBoxesWithoutScoringOrChangingTheState();
    void theSettingsCannotBeChosenDuringAGame();
    void aMenuItemMovesItsCheckMarkAndItsField_data();
    void aMenuItemMovesItsCheckMarkAndItsField();
    void theServicesAreAskedForAsTheHandlersSay_data();
    void theServicesAreAskedForAsTheHandlersSay();
    void aHiddenOrDisabledButtonCannotBeClicked();
};

void TestFrmJocBehaviour::theWindowLoadsWithTheDesignsValuesAndTheFocusOnTheStartButton() {
    Session s;
    const quilovanta::GameState load{5, 2, 0, 0, 0, 0, 1};
    QVERIFY(s.window.state() == load);
    QCOMPARE(s.recording.sourcesMade, 1);
    QCOMPARE(s.recording.log.front(), std::string("seeded source"));
    QCOMPARE(s.window.focus(), Cmdinici);
    QVERIFY(!s.window.control(Lblrecordatori).visible);
    for (int row = 1; row <= kRows; ++row)
        QVERIFY(!s.window.control(Txtjugada(row, 3)).visible);
    QVERIFY(s.window.menu(numero(5)).checked);
    QVERIFY(s.window.menu(MNUGENERA(2)).checked);
    QVERIFY(s.window.menu(MNUDIFICIL).checked);
    QCOMPARE(utf8(s.window.control(txtguanyades).accessibleName),
             std::string("Partides guanyades: 0"));
}

void TestFrmJocBehaviour::startingAGameRevealsTheRowsItAllows_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("one") << 1;
    QTest::newRow("five") << 5;
    QTest::newRow("ten") << 10;
}

void TestFrmJocBehaviour::startingAGameRevealsTheRowsItAllows() {
    QFETCH(int, rows);
    Session s;
    s.window.choose(numero(rows));
    s.start("1234");
    for (int row = 1; row <= kRows; ++row) {
        for (int i = 0; i < kBoxes; ++i) {
            QCOMPARE(s.window.control(Txtjugada(row, i)).visible, row <= rows);
            QCOMPARE(s.window.control(Txtjugada(row, i)).enabled,
                     row > rows || (row == 1 && i == 3));
        }
        QCOMPARE(s.window.control(Label(row - 1)).visible, row <= rows);
    }
    QCOMPARE(s.window.focus(), Txtjugada(1, 3));
    QCOMPARE(s.text(Txtnum(3)) + s.text(Txtnum(2)) + s.text(Txtnum(1)) + s.text(Txtnum(0)),
             QStringLiteral("1234"));
    QCOMPARE(utf8(s.window.control(Txtjugada(1, 3)).accessibleName),
             std::string("Recorda que els nombres que introdueixis no es poden repetir. Casella 1 "
                         "de la jugada 1"));
}

// Wherever the player's next act is, the focus goes there first, so that a screen reader
// never passes through the control in between.
void TestFrmJocBehaviour::theFocusMovesOnBeforeTheControlThatHeldItIsClosed_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("rowsPlayed");
    QTest::newRow("won on the second row") << 5 << "56781234";
    QTest::newRow("lost on the last row") << 2 << "56785679";
    QTest::newRow("won on the only row") << 1 << "1234";
    QTest::newRow("lost on the tenth row") << 10 << QString("5678").repeated(10);
}

void TestFrmJocBehaviour::theFocusMovesOnBeforeTheControlThatHeldItIsClosed() {
    QFETCH(int, rows);
    QFETCH(QString, rowsPlayed);
    Session s;
    s.window.choose(numero(rows));
    s.recording.log.clear();
    s.start("1234");
    s.type(rowsPlayed);
    QCOMPARE(s.window.focus(), Cmdyes);
    s.window.click(Cmdyes);
    QCOMPARE(s.window.focus(), Cmdinici);
    QCOMPARE(controlsLeftUnderTheFocus(s.recording.log, "Cmdinici"), QStringList());
}

void TestFrmJocBehaviour::aScoredRowShowsItsCountsAndInEasyModeItsExactBoxes_data() {
    QTest::addColumn<bool>("easy");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("morts");
    QTest::addColumn<QString>("ferits");
    QTest::addColumn<QString>("green"); // the boxes, leftmost first: 1 green
    QTest::newRow("hard, two exact") << false << "1243"
                                     << " 2"
                                     << " 2"
                                     << "0000";
    QTest::newRow("easy, two exact") << true << "1243"
                                     << " 2"
                                     << " 2"
                                     << "1100";
    QTest::newRow("easy, none") << true << "5678"
                                << " 0"
                                << " 0"
                                << "0000";
    QTest::newRow("easy, a repeated code digit") << true << "1111"
                                                 << " 1"
                                                 << " 3"
                                                 << "1000";
    QTest::newRow("easy, letters") << true << "a2bc"
                                   << " 1"
                                   << " 0"
                                   << "0100";
}

void TestFrmJocBehaviour::aScoredRowShowsItsCountsAndInEasyModeItsExactBoxes() {
    QFETCH(bool, easy);
    QFETCH(QString, guess);
    QFETCH(QString, morts);
    QFETCH(QString, ferits);
    QFETCH(QString, green);
    Session s;
    if (easy)
        s.window.choose(MNUFACIL);
    s.start("1234");
    s.type(guess);
    QCOMPARE(s.text(Lblmorts(0)), morts);
    QCOMPARE(s.text(Lblferits(0)), ferits);
    for (int i = 0; i < kBoxes; ++i)
        QCOMPARE(s.window.control(Txtjugada(1, i)).back,
                 green[3 - i] == u'1' ? Colour::green : Colour::standard);
    QCOMPARE(s.window.focus(), Txtjugada(2, 3));
}

void TestFrmJocBehaviour::theEndOfAGameIsAnnouncedOnceAfterThePanelIsShown_data() {
    QTest::addColumn<QString>("rowsPlayed");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("said");
    QTest::newRow("won") << "56781234"
                         << "El mejor"
                         << "El mejor. Jugada 2: 4 morts, cap ferit. Guanyades: 1. Perdudes: 0. "
                            "Mes partides? Si, Retorn. No, Alt+N.";
    QTest::newRow("lost") << QString("5678").repeated(4) + "1243"
                          << "Otra vez sera..."
                          << "Otra vez sera... Jugada 5: 2 morts, 2 ferits. Guanyades: 0. "
                             "Perdudes: 1. Mes partides? Si, Retorn. No, Alt+N.";
}

void TestFrmJocBehaviour::theEndOfAGameIsAnnouncedOnceAfterThePanelIsShown() {
    QFETCH(QString, rowsPlayed);
    QFETCH(QString, verdict);
    QFETCH(QString, said);
    Session s;
    s.start("1234");
    s.type(rowsPlayed);
    QCOMPARE(s.text(Lblqualificacio), verdict);
    QCOMPARE(s.recording.announcements.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(utf8(s.recording.announcements.front())), said);
    // The news is the last thing told: everything it speaks of is on the screen by then.
    QCOMPARE(s.recording.log.back().rfind("announce ", 0), std::size_t{0});
    for (int c : {Frmqualificacio, Frmpartides, Cmdyes, Cmdno})
        QVERIFY(s.window.control(c).visible);
    s.window.click(Cmdyes);
    QCOMPARE(s.recording.silences, 1);
}

// The reset empties the rows, which raises their Change events; the row handler returns
// at once on an empty text, so the counts of the last row and the tallies stay.
void TestFrmJocBehaviour::theResetEmptiesTheBoxesWithoutScoringOrChangingTheState() {
    Session s;
    s.window.choose(numero(3));
    s.start("1234");
    s.type("123556781243");
    const quilovanta::GameState before = s.window.state();
    QCOMPARE(before.morts, quilovanta::Number{2});
    s.recording.log.clear();
    s.window.click(Cmdyes);
    QVERIFY(s.window.state() == before);
    for (int row = 1; row <= kRows; ++row) {
        for (int i = 0; i < kBoxes; ++i) {
            QVERIFY(s.window.control(Txtjugada(row, i)).text.empty());
            QVERIFY(!s.window.control(Txtjugada(row, i)).visible);
            QCOMPARE(s.window.control(Txtjugada(row, i)).back, Colour::white);
        }
        QVERIFY(s.text(Lblmorts(row - 1)).isEmpty());
    }
    QCOMPARE(std::count(s.recording.log.begin(), s.recording.log.end(), "focus Cmdinici"), 1);
    QCOMPARE(s.text(txtperdudes), QStringLiteral(" 1"));
    QVERIFY(s.window.control(Label(2)).visible);
    QVERIFY(!s.window.control(Txtnum(0)).enabled);
}

void TestFrmJocBehaviour::theSettingsCannotBeChosenDuringAGame() {
    Session s;
    s.start("1234");
    for (int menu : {MNUJUGADES, MNUMODE, MNUDIFICULTAT})
        QVERIFY(!s.window.menu(menu).enabled);
    s.window.choose(numero(8));
    s.window.choose(MNUFACIL);
    s.window.choose(MNUGENERA(1));
    QCOMPARE(s.window.state().jugades, quilovanta::Number{5});
    QCOMPARE(s.window.state().dificil, quilovanta::Number{1});
    QCOMPARE(s.window.state().modeGenera, quilovanta::Number{2});
    QVERIFY(!s.window.control(Cmdinici).enabled);
    s.type("1234");
    s.window.click(Cmdyes);
    for (int menu : {MNUJUGADES, MNUMODE, MNUDIFICULTAT})
        QVERIFY(s.window.menu(menu).enabled);
    s.window.choose(numero(8));
    QCOMPARE(s.window.state().jugades, quilovanta::Number{8});
}

void TestFrmJocBehaviour::aMenuItemMovesItsCheckMarkAndItsField_data() {
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<int>("jugades");
    QTest::addColumn<int>("modeGenera");
    QTest::addColumn<int>("dificil");
    QTest::newRow("8 rows") << QList<int>{numero(8)} << QList<int>{numero(8)} << 8 << 2 << 1;
    QTest::newRow("5 again") << QList<int>{numero(5)} << QList<int>{numero(5)} << 5 << 2 << 1;
    QTest::newRow("manual, then automatic")
        << QList<int>{MNUGENERA(1), MNUGENERA(2)} << QList<int>{MNUGENERA(2)} << 5 << 2 << 1;
    QTest::newRow("manual") << QList<int>{MNUGENERA(1)} << QList<int>{MNUGENERA(1)} << 5 << 1 << 1;
    QTest::newRow("easy") << QList<int>{MNUFACIL} << QList<int>{MNUFACIL} << 5 << 2 << 0;
    QTest::newRow("easy, then hard")
        << QList<int>{MNUFACIL, MNUDIFICIL} << QList<int>{MNUDIFICIL} << 5 << 2 << 1;
}

void TestFrmJocBehaviour::aMenuItemMovesItsCheckMarkAndItsField() {
    QFETCH(QList<int>, chosen);
    QFETCH(QList<int>, checked);
    QFETCH(int, jugades);
    QFETCH(int, modeGenera);
    QFETCH(int, dificil);
    Session s;
    for (int menu : chosen)
        s.window.choose(menu);
    QCOMPARE(int(s.window.state().jugades), jugades);
    QCOMPARE(int(s.window.state().modeGenera), modeGenera);
    QCOMPARE(int(s.window.state().dificil), dificil);
    const QList<int> defaults{numero(5), MNUGENERA(2), MNUDIFICIL};
    for (int menu = 0; menu < kMenus; ++menu) {
        // Each settings menu has exactly one mark: the chosen item's, or its default.
        const int parent = s.window.design().menus[menu].parent;
        const bool chosenHere = std::any_of(checked.begin(), checked.end(), [&](int c) {
            return s.window.design().menus[c].parent == parent;
        });
        const bool expected = checked.contains(menu) || (!chosenHere && defaults.contains(menu));
        QCOMPARE(s.window.menu(menu).checked, expected);
    }
}

void TestFrmJocBehaviour::theServicesAreAskedForAsTheHandlersSay_data() {
    QTest::addColumn<QString>("before");    // rows typed after a game started with 1234; "-" none
    QTest::addColumn<int>("menuOrButton");  // a menu item, or -1 - control for a button
    QTest::addColumn<QStringList>("asked"); // the services' lines of the log, in order
    QTest::newRow("Solució before the first game")
        << "-" << -1 - CmdSolucio << QStringList{"message QUILOV~1: "};
    QTest::newRow("Solució during a game")
        << "" << -1 - CmdSolucio << QStringList{"message QUILOV~1: 1234"};
    QTest::newRow("Solució after the game")
        << "1234" << -1 - CmdSolucio << QStringList{"message QUILOV~1: 1234"};
    QTest::newRow("No") << "1234" << -1 - Cmdno << QStringList{"end program"};
    QTest::newRow("End during a game") << "12" << MNUEND << QStringList{"end program"};
    QTest::newRow("Instruccions") << "" << MNUINSTRUCCIONS << QStringList{"help ajuda.hlp"};
    QTest::newRow("Referent a...")
        << "" << MNUREFERENT << QStringList{"show About window", "close window"};
}

void TestFrmJocBehaviour::theServicesAreAskedForAsTheHandlersSay() {
    QFETCH(QString, before);
    QFETCH(int, menuOrButton);
    QFETCH(QStringList, asked);
    Session s;
    if (before != "-") {
        s.start("1234");
        s.type(before);
    }
    s.recording.log.clear();
    if (menuOrButton < 0)
        s.window.click(-1 - menuOrButton);
    else
        s.window.choose(menuOrButton);
    QStringList services;
    for (const std::string& line : s.recording.log)
        if (line.rfind("message", 0) == 0 || line.rfind("help", 0) == 0 ||
            line.rfind("end", 0) == 0 || line.rfind("show", 0) == 0 || line.rfind("close", 0) == 0)
            services << QString::fromStdString(line);
    QCOMPARE(services, asked);
    if (menuOrButton == MNUINSTRUCCIONS)
        QCOMPARE(utf8(quilovanta::behaviour::applicationHelpFile()), std::string("ajuda.hlp"));
}

void TestFrmJocBehaviour::aHiddenOrDisabledButtonCannotBeClicked() {
    Session s;
    s.window.click(Cmdno); // hidden until a game ends
    s.window.click(Cmdyes);
    QVERIFY(!s.recording.programEnded);
    s.start("1234");
    s.recording.source.queueCode("5678");
    s.window.click(Cmdinici); // disabled during a game
    QCOMPARE(s.text(Txtnum(3)), QStringLiteral("1"));
    QCOMPARE(s.recording.source.left(), std::size_t{4});
}

QTEST_GUILESS_MAIN(TestFrmJocBehaviour)
#include "test_frmjoc_behaviour.moc"
