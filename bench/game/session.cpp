// Memory over a long session: the game window plays game after game (INICI JOC, the
// rows typed, Si) and the process's memory is read after 1, 100, ... games. Growth
// between the checkpoints is what a player who never closes the window would see.

#include "bench/common/proc_fields.h"
#include "bench/game/game_driver.h"
#include "ui/game/frmjoc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The two strings share no digit, so a row typed with kMiss never scores a hit.
constexpr std::string_view kCode = "1234";
constexpr std::string_view kMiss = "5678";

using bench::kbField;

// One table row: RSS from status, PSS and private dirty pages from smaps_rollup (all in kB), and
// the heap bytes malloc has handed out (uordblks), turned into kB.
void report(long games, double msPerGame) {
    const double rss = kbField("/proc/self/status", "VmRSS");
    const double pss = kbField("/proc/self/smaps_rollup", "Pss");
    const double dirty = kbField("/proc/self/smaps_rollup", "Private_Dirty");
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%8ld %10.0f %10.0f %10.0f %12.1f %10.3f\n", games, rss, pss, dirty,
                static_cast<double>(heap.uordblks) / 1024.0, msPerGame);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Any arguments replace these defaults. They are cumulative game counts, so they should
    // ascend: a checkpoint not above the previous one plays no games and prints 0 ms/game.
    std::vector<long> checkpoints = {1, 100, 10000};
    if (argc > 1) {
        checkpoints.clear();
        for (int i = 1; i < argc; ++i)
            checkpoints.push_back(std::atol(argv[i]));
    }
    try {
        bench::QuietServices services(kCode);
        FrmJoc window(services.get());
        bench::GameDriver driver(window);
        const int rows = window.state().jugades;
        auto press = [](bench::Key, const bench::GameDriver::Press& p) { p(); };

        std::printf("Memory over a session: games of %d rows, every other one won on its last "
                    "row\n",
                    rows);
        std::printf("%8s %10s %10s %10s %12s %10s\n", "games", "RSS kB", "PSS kB", "dirty kB",
                    "heap used kB", "ms/game");
        // Baseline before any game is played.
        report(0, 0);
        long played = 0;
        QElapsedTimer clock;
        for (const long checkpoint : checkpoints) {
            clock.start();
            const long from = played;
            // `played` carries over between checkpoints, so checkpoints 1 and 100 play 1 game and
            // then 99 more.
            for (; played < checkpoint; ++played) {
                driver.start();
                for (int row = 1; row <= rows; ++row)
                    driver.typeRow(row, row == rows && played % 2 == 1 ? kCode : kMiss, row == rows,
                                   press);
                driver.again();
            }
            const long count = played - from;
            // The zero check keeps an empty interval from dividing by zero.
            report(played, count ? clock.nsecsElapsed() / 1e6 / static_cast<double>(count) : 0);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "session: %s\n", e.what());
        return 1;
    }
}
