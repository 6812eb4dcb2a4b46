#include "tests/support/fake_services.h"
#include "ui/about/frmacercade.h"
#include "ui/forms/windows.h"
#include "ui/game/frmjoc.h"
#include "ui/help/help_window.h"
#include "ui/help/help_window_viewer.h"
#include "ui/os/services.h"
#include "ui/os/this_os.h"
#include "ui/start/frminici.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <functional>

using quilovanta::testing::FakeServices;

namespace {

constexpr int kHung = -1;

// Runs the program's event loop, as main() does, with `script` started inside it.
// Returns the loop's exit status, or kHung when it had not ended after ten seconds.
int runProgram(const std::function<void()>& script) {
    bool hung = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        hung = true;
        QCoreApplication::exit(kHung);
    });
    watchdog.start(10000);
    QTimer::singleShot(0, script);
    const int status = QApplication::exec();
    return hung ? kHung : status;
}

template <class Window> QList<Window*> openWindows() {
    QList<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            windows.append(window);
    return windows;
}

// Visible top-level windows of the program, message boxes and menus aside.
int visibleWindows() {
    return static_cast<int>(openWindows<frmInici>().size() + openWindows<FrmJoc>().size() +
                            openWindows<frmacercade>().size());
}

void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, key, modifiers);
}

// Waits until exactly one window of the kind is open and active, and returns it.
template <class Window> Window* waitForWindow() {
    Window* found = nullptr;
    [&] {
        QTRY_COMPARE(openWindows<Window>().size(), 1);
        found = openWindows<Window>().first();
        QVERIFY(QTest::qWaitForWindowActive(found));
    }();
    return found;
}

// Counts Close and Hide events reaching any window, to show that ending the program
// runs none of their handlers.
class CloseWatcher final : public QObject {
public:
    int events = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
            (event->type() == QEvent::Close || event->type() == QEvent::Hide))
            ++events;
        return false;
    }
};

} // namespace

class TestProgramLife : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void theProgramGoesFromStartToGameToAboutAndEndsWhenAboutCloses();
    void closingTheStartWindowEndsTheProgram();
    void closingTheGameWindowEndsTheProgramWhateverTheHelpWindowDoes();
    void endingTheProgramLeavesTheLoopWithoutRunningAnyWindowHandler_data();
    void endingTheProgramLeavesTheLoopWithoutRunningAnyWindowHandler();
    void theWindowsGetTheStyleTheyWereLaidOutIn();
};

void TestProgramLife::cleanup() {
    quilovanta::destroyOpenWindows();
}

void TestProgramLife::theProgramGoesFromStartToGameToAboutAndEndsWhenAboutCloses() {
    // At most one window is open at a time, and the last one closing ends the program.
    FakeServices fakes;
    QPointer<frmInici> start = quilovanta::showOwnWindow<frmInici>(fakes.services);
    QPointer<FrmJoc> game;
    const int status = runProgram([&] {
        QVERIFY(QTest::qWaitForWindowActive(start));
        QCOMPARE(visibleWindows(), 1);
        pressOnFocus(Qt::Key_Return); // "&Entrar" holds the focus

        game = waitForWindow<FrmJoc>();
        QVERIFY(game);
        QTRY_VERIFY(start.isNull()); // closed and destroyed
        QCOMPARE(visibleWindows(), 1);

        game->findChild<QAction*>(QStringLiteral("MNUREFERENT"))->trigger();
        frmacercade* about = waitForWindow<frmacercade>();
        QVERIFY(about);
        QTRY_VERIFY(game.isNull());
        QCOMPARE(visibleWindows(), 1);
        pressOnFocus(Qt::Key_Escape);
    });
    QCOMPARE(status, 0);
    QCOMPARE(visibleWindows(), 0);
    QCOMPARE(fakes.programEnd.calls, 0);
}

void TestProgramLife::closingTheStartWindowEndsTheProgram() {
    // Closing the start window from its title bar opens nothing and ends the program.
    FakeServices fakes;
    QPointer<frmInici> start = quilovanta::showOwnWindow<frmInici>(fakes.services);
    const int status = runProgram([&] {
        QVERIFY(QTest::qWaitForWindowActive(start));
        start->windowHandle()->close(); // what the window manager's close asks for
    });
    QCOMPARE(status, 0);
    QVERIFY(openWindows<FrmJoc>().isEmpty());
    QCOMPARE(fakes.programEnd.calls, 0);
}

void TestProgramLife::closingTheGameWindowEndsTheProgramWhateverTheHelpWindowDoes() {
    // The help window lives on its own and does not keep the program alive.
    FakeServices fakes;
    quilovanta::HelpWindowViewer help(quilovanta::HelpWindowViewer::defaultLocations());
    quilovanta::Services services{fakes.programEnd, fakes.messages, help,
                                  fakes.services.newSeededSource};
    QPointer<FrmJoc> game = quilovanta::showOwnWindow<FrmJoc>(services);
    const int status = runProgram([&] {
        QVERIFY(QTest::qWaitForWindowActive(game));
        game->findChild<QAction*>(QStringLiteral("MNUINSTRUCCIONS"))->trigger();
        QTRY_COMPARE(openWindows<quilovanta::HelpWindow>().size(), 1);
        QVERIFY(openWindows<quilovanta::HelpWindow>().first()->parentWidget() == nullptr);
        game->windowHandle()->close();
    });
    QCOMPARE(status, 0);
    QVERIFY(game.isNull());
    QVERIFY(openWindows<quilovanta::HelpWindow>().isEmpty()); // closed as the program ends
}

void TestProgramLife::endingTheProgramLeavesTheLoopWithoutRunningAnyWindowHandler_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Sortir on the start window") << "Sortir";
    QTest::newRow("End during a game") << "End";
    QTest::newRow("No on the end-of-game panel") << "No";
}

void TestProgramLife::endingTheProgramLeavesTheLoopWithoutRunningAnyWindowHandler() {
    // "&Sortir", "End" and "&No" end the program at once: the loop ends, and no window
    // is closed or hidden on the way.
    QFETCH(QString, way);
    FakeServices fakes;
    quilovanta::QtProgramEnd programEnd;
    quilovanta::Services services{programEnd, fakes.messages, fakes.help,
                                  fakes.services.newSeededSource};
    QPointer<frmInici> start = quilovanta::showOwnWindow<frmInici>(services);
    CloseWatcher watcher;
    const int status = runProgram([&] {
        QVERIFY(QTest::qWaitForWindowActive(start));
        if (way == "Sortir") {
            qApp->installEventFilter(&watcher);
            pressOnFocus(Qt::Key_S, Qt::AltModifier);
            return;
        }
        pressOnFocus(Qt::Key_Return);
        FrmJoc* game = waitForWindow<FrmJoc>();
        QVERIFY(game);
        fakes.source.queueCode("1234");
        // A game of one row, which the row below loses, brings the panel with "&No".
        if (way == "No")
            game->findChild<QAction*>(QStringLiteral("numero(1)"))->trigger();
        game->findChild<QPushButton*>(QStringLiteral("Cmdinici"))->click();
        if (way == "No")
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        for (const QChar ch : QStringLiteral("678"))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        qApp->installEventFilter(&watcher);
        if (way == "End")
            game->findChild<QAction*>(QStringLiteral("MNUEND"))->trigger();
        else
            QTest::mouseClick(game->findChild<QPushButton*>(QStringLiteral("Cmdno")),
                              Qt::LeftButton);
    });
    qApp->removeEventFilter(&watcher);
    QCOMPARE(status, 0);
    QCOMPARE(watcher.events, 0);
    QCOMPARE(visibleWindows(), 1); // still there until main() tears it down
}

// main() chooses the style once the application is made: on Windows the themed
// "windowsvista" style, whatever the Qt (the static Qt must have linked it in); on Linux
// the one Qt chose for the desktop.
void TestProgramLife::theWindowsGetTheStyleTheyWereLaidOutIn() {
    const QString before = QApplication::style()->name();
    quilovanta::this_os::chooseStyle();
#ifdef Q_OS_WIN
    Q_UNUSED(before);
    QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
#else
    QCOMPARE(QApplication::style()->name(), before);
#endif
}

QTEST_MAIN(TestProgramLife)
#include "test_program_life.moc"
