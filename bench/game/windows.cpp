// The cost of the two windows the game window opens over itself: the help
// ("Instruccions") and the code's message box ("&Solució"), each opened twice in one
// process, first and again, with the program's real services. The clock runs from the
// menu item or the click to the window exposed and its first paint done.
//
// Natively it prints the wall time of each opening in ms. Under
// `valgrind --tool=callgrind --collect-atstart=no` it collects only the openings and
// dumps each one on its own, named after it ("help-first", "solution-again", ...).

#include "bench/game/game_driver.h"
#include "ui/game/frmjoc.h"
#include "ui/help/help_window.h"
#include "ui/help/help_window_viewer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

quilovanta::HelpWindow* helpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<quilovanta::HelpWindow*>(window))
            return help;
    return nullptr;
}

// Ends one opening: the clock is read, collection stops and the profile is dumped.
void finish(const QElapsedTimer& clock, const std::string& name) {
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%s %.3f ms\n", name.c_str(), clock.nsecsElapsed() / 1e6);
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

void openHelp(FrmJoc& game, const std::string& name) {
    auto* instructions = game.findChild<QAction*>(QStringLiteral("MNUINSTRUCCIONS"));
    if (!instructions)
        throw std::runtime_error("the game window has no item MNUINSTRUCCIONS");
    QElapsedTimer clock;
    clock.start();
    CALLGRIND_TOGGLE_COLLECT;
    instructions->trigger();
    quilovanta::HelpWindow* help = helpWindow();
    if (!help || !bench::GameDriver::waitExposed(help))
        throw std::runtime_error("the help window was never exposed");
    bench::GameDriver::settle(); // its first paint
    finish(clock, name);
    help->close(); // it hides, to be shown again
    bench::GameDriver::settle();
}

void openSolution(FrmJoc& game, const std::string& name) {
    auto* solution = game.findChild<QPushButton*>(QStringLiteral("CmdSolucio"));
    if (!solution)
        throw std::runtime_error("the game window has no button CmdSolucio");
    QElapsedTimer clock;
    bool shown = false;
    // The box is modal: the click returns once it is closed. This runs in its loop.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !bench::GameDriver::waitExposed(box))
            return;
        bench::GameDriver::settle(); // its first paint
        finish(clock, name);
        shown = true;
        box->close();
    });
    clock.start();
    CALLGRIND_TOGGLE_COLLECT;
    QTest::mouseClick(solution, Qt::LeftButton);
    if (!shown)
        throw std::runtime_error("the message box was never exposed");
    bench::GameDriver::settle();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    try {
        bench::QuietServices quiet("1234");
        quilovanta::QtMessageBox messages;
        quilovanta::HelpWindowViewer help(quilovanta::HelpWindowViewer::defaultLocations());
        quilovanta::Services services{quiet.get().programEnd, messages, help,
                                      quiet.get().newSeededSource};
        FrmJoc game(services);
        bench::GameDriver driver(game);
        driver.start(); // a game in play: the message shows its code
        bench::GameDriver::settle();
        for (const char* time : {"first", "again"}) {
            openHelp(game, std::string("help-") + time);
            game.activateWindow();
            bench::GameDriver::settle();
            openSolution(game, std::string("solution-") + time);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "windows: %s\n", e.what());
        return 1;
    }
}
