/*
 * Checks that the start and about windows' behaviour objects ask their view for the right actions.
 * Each test makes a Recording that acts as both the window's collaborator and its view, links it
 * back to the window and opens the window. It then clears the log so that only what one button
 * press asks for is compared. The start-window test runs once per button.
 */
#include "behaviour/frmacercade.h"
#include "behaviour/frminici.h"
#include "tests/behaviour/recording.h"

#include <QtTest>

using behaviourtest::Recording;
using behaviourtest::utf8;
namespace frminici = quilovanta::behaviour::frminici;
namespace acercade = quilovanta::behaviour::acercade;

namespace {

// Turns the recording's log of std::string lines into a QStringList so that QCOMPARE can match it
// against the expected lists.
QStringList logOf(const Recording& recording) {
    QStringList lines;
    for (const std::string& line : recording.log)
        lines << QString::fromStdString(line);
    return lines;
}

} // namespace

class TestStartAndAboutBehaviour : public QObject {
    Q_OBJECT
private slots:
    void theStartWindowOpensOnEntrarAndLeadsOnOrEnds_data();
    void theStartWindowOpensOnEntrarAndLeadsOnOrEnds();
    void theAboutWindowTakesTheApplicationTitleAndClosesOnAceptar();
};

void TestStartAndAboutBehaviour::theStartWindowOpensOnEntrarAndLeadsOnOrEnds_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("asked");
    // Entrar asks for the game window first and then closes this one, in that order; Sortir only
    // ends the program.
    QTest::newRow("Entrar") << frminici::CmdEntrar
                            << QStringList{"show game window", "close window"};
    QTest::newRow("Sortir") << frminici::CmdSortir << QStringList{"end program"};
}

void TestStartAndAboutBehaviour::theStartWindowOpensOnEntrarAndLeadsOnOrEnds() {
    QFETCH(int, button);
    QFETCH(QStringList, asked);
    Recording recording;
    quilovanta::behaviour::frmInici window(recording);
    // The recording is linked to the window and set as its view before open(), so the requests
    // open() makes are logged, as the about test relies on.
    recording.window = &window;
    window.setView(&recording);
    window.open();
    QCOMPARE(window.focus(), frminici::CmdEntrar);
    QCOMPARE(utf8(window.caption()), std::string("Inici del QuilovAnta"));
    // Drops what open() logged, so the comparison sees only the click's requests.
    recording.log.clear();
    window.click(button);
    QCOMPARE(logOf(recording), asked);
}

void TestStartAndAboutBehaviour::theAboutWindowTakesTheApplicationTitleAndClosesOnAceptar() {
    Recording recording;
    quilovanta::behaviour::frmacercade window(recording);
    recording.window = &window;
    window.setView(&recording);
    window.open();
    QCOMPARE(logOf(recording), (QStringList{"caption Acerca de QUILOV~1",
                                            "text lblTitle \"QUILOV~1\"", "focus cmdOK"}));
    // cmdOK is marked both default and cancel in the window's design, so it is the one control
    // that closes the about window.
    QVERIFY(window.design().controls[acercade::cmdOK].defaultButton);
    QVERIFY(window.design().controls[acercade::cmdOK].cancelButton);
    recording.log.clear();
    window.click(acercade::cmdOK);
    QCOMPARE(logOf(recording), QStringList{"close window"});
}

QTEST_GUILESS_MAIN(TestStartAndAboutBehaviour)
#include "test_start_and_about_behaviour.moc"
