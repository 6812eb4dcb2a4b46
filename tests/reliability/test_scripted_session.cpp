#include "tests/support/fake_services.h"
#include "ui/about/frmacercade.h"
#include "ui/forms/windows.h"
#include "ui/game/frmjoc.h"
#include "ui/help/help_window_viewer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using quilovanta::HelpWindowViewer;

namespace {

// A game window opened as the program opens it, with the program's own help viewer.
struct Session {
    explicit Session(HelpWindowViewer& viewer)
        : services{fakes.programEnd, fakes.messages, viewer, fakes.services.newSeededSource},
          window(quilovanta::showOwnWindow<FrmJoc>(services)) {}

    bool active() const {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.data());
    }
    void click(const char* name) const {
        QTest::mouseClick(window->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    void choose(const char* name) const {
        window->findChild<QAction*>(QLatin1String(name))->trigger();
    }
    // One key press per character, each to whichever widget has the focus at that moment.
    static void type(const QString& text) {
        for (const QChar ch : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    }
    QString text(const char* name) const {
        return window->findChild<QWidget*>(QLatin1String(name))->property("text").toString();
    }

    quilovanta::testing::FakeServices fakes;
    quilovanta::Services services;
    QPointer<FrmJoc> window;
};

} // namespace

class TestScriptedSession : public QObject {
    Q_OBJECT
private slots:
    void aSessionOfGamesMenusSolutionAndResetPlaysThrough();
};

// Games won and lost, settings, solution, help and About play through to the expected tallies.
void TestScriptedSession::aSessionOfGamesMenusSolutionAndResetPlaysThrough() {
    HelpWindowViewer viewer(HelpWindowViewer::defaultLocations());
    Session s(viewer);
    QVERIFY(s.active());

    s.click("CmdSolucio");
    s.choose("numero(3)");
    s.choose("MNUFACIL");
    s.fakes.source.queueCode("1234");
    s.click("Cmdinici");
    Session::type(QStringLiteral("5678"));
    s.click("CmdSolucio");
    QTest::mouseClick(s.window->findChild<QLineEdit*>(QStringLiteral("Txtjugada2(3)")),
                      Qt::LeftButton); // back into the open box
    Session::type(QStringLiteral("1234"));
    QCOMPARE(s.text("Lblqualificacio"), QStringLiteral("El mejor"));
    s.click("Cmdyes");

    s.choose("numero(1)");
    s.choose("MNUDIFICIL");
    s.choose("MNUGENERA(1)");
    s.fakes.source.queueCode("9876");
    s.click("Cmdinici");
    s.choose("MNUINSTRUCCIONS");
    QVERIFY(s.active()); // the help window took the focus; the player comes back
    Session::type(QStringLiteral("98x6"));
    QCOMPARE(s.text("Lblqualificacio"), QStringLiteral("Otra vez sera..."));
    s.click("CmdSolucio");
    s.click("Cmdyes");

    QCOMPARE(s.text("txtguanyades"), QStringLiteral(" 1"));
    QCOMPARE(s.text("txtperdudes"), QStringLiteral(" 1"));
    QCOMPARE(s.fakes.messages.shown.size(), std::size_t{3});
    QCOMPARE(s.fakes.messages.shown[1].text, QStringLiteral("1234"));
    QCOMPARE(s.fakes.messages.shown[2].text, QStringLiteral("9876"));

    // "Referent a..." closes the game window in favour of the About window.
    s.choose("MNUREFERENT");
    QTRY_VERIFY(s.window.isNull());
    QPointer<QWidget> about;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<frmacercade*>(top) != nullptr)
            about = top;
    QVERIFY(about);
    about->close();
    QTRY_VERIFY(about.isNull());
    QCOMPARE(s.fakes.programEnd.calls, 0);
    quilovanta::destroyOpenWindows();
}

QTEST_MAIN(TestScriptedSession)
#include "test_scripted_session.moc"
