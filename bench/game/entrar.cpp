// The cost of "Entrar": from the click on the start window's button to the game
// window shown and painted. The game window is built only then, so this is the wait
// a player sees between the two windows. One measurement per process (the start
// window closes); bench/run runs it several times.
//
// Natively it prints the wall time in ms. Under `valgrind --tool=callgrind
// --collect-atstart=no` it collects only the click and what follows, and the dump
// holds the instructions.

#include "bench/game/game_driver.h"
#include "ui/forms/windows.h"
#include "ui/game/frmjoc.h"
#include "ui/start/frminici.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

FrmJoc* gameWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* game = qobject_cast<FrmJoc*>(window))
            return game;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    try {
        bench::QuietServices services("1234");
        auto* start = quilovanta::showOwnWindow<frmInici>(services.get());
        if (!QTest::qWaitForWindowExposed(start))
            throw std::runtime_error("the start window was never exposed");
        bench::GameDriver::settle();
        auto* enter = start->findChild<QPushButton*>(QStringLiteral("CmdEntrar"));
        if (!enter)
            throw std::runtime_error("the start window has no button CmdEntrar");

        QElapsedTimer clock;
        clock.start();
        CALLGRIND_TOGGLE_COLLECT;
        QTest::mouseClick(enter, Qt::LeftButton);
        FrmJoc* game = gameWindow();
        if (!game || !bench::GameDriver::waitExposed(game))
            throw std::runtime_error("the game window was never exposed");
        bench::GameDriver::settle(); // its first paint
        CALLGRIND_TOGGLE_COLLECT;
        const double ms = clock.nsecsElapsed() / 1e6;
        std::printf("entrar %.3f ms\n", ms);
        quilovanta::destroyOpenWindows();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "entrar: %s\n", e.what());
        return 1;
    }
}
