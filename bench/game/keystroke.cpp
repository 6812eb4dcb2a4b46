// The cost of one character typed into the open guess box of the game window, the
// handler and the repaint it causes included.
//
// Natively it times every keystroke over many games, split into the handler (the key
// event and everything the row's change handler does) and the repaint (the posted
// update requests: painting and flushing to the window system). Under
// `valgrind --tool=callgrind --collect-atstart=no --instr-atstart=no` it counts
// instructions instead: one phase per kind of keystroke, each ended by a dump named
// after the kind, and it prints how many keystrokes each dump holds.

#include "bench/common/stats.h"
#include "bench/game/game_driver.h"
#include "ui/game/frmjoc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Every game has the same code; its rows miss (0 and 0) but for the last row of
// every other game, which wins.
constexpr std::string_view kCode = "1234";
constexpr std::string_view kMiss = "5678";
constexpr std::array<const char*, 3> kKindNames = {"plain", "score", "end"};

void playGame(bench::GameDriver& driver, int rows, bool win,
              const bench::GameDriver::Around& around) {
    driver.start();
    for (int row = 1; row <= rows; ++row)
        driver.typeRow(row, row == rows && win ? kCode : kMiss, row == rows, around);
    driver.again();
}

int argument(int argc, char* argv[], const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name)
            return std::atoi(argv[i + 1]);
    return fallback;
}

// Instruction counts: one phase, and one dump, per kind of keystroke.
void countInstructions(bench::GameDriver& driver, int rows, int games) {
    CALLGRIND_START_INSTRUMENTATION;
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        int counted = 0;
        auto counting = [&](bench::Key k, const bench::GameDriver::Press& press) {
            if (static_cast<std::size_t>(k) != kind) {
                press();
                return;
            }
            CALLGRIND_TOGGLE_COLLECT;
            press();
            bench::GameDriver::settle();
            CALLGRIND_TOGGLE_COLLECT;
            ++counted;
        };
        for (int g = 0; g < games; ++g)
            playGame(driver, rows, g % 2 == 1, counting);
        CALLGRIND_DUMP_STATS_AT(kKindNames[kind]);
        std::printf("callgrind %s %d\n", kKindNames[kind], counted);
    }
}

// Counts the paint and focus-in events each keystroke causes, by widget, to show
// what a keystroke repaints and where the focus passes.
class EventCounter final : public QObject {
public:
    std::map<QString, int> paints, focusIns;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        const QString name = QStringLiteral("%1 %2").arg(
            QString::fromLatin1(watched->metaObject()->className()), watched->objectName());
        if (event->type() == QEvent::Paint)
            ++paints[name];
        else if (event->type() == QEvent::FocusIn)
            ++focusIns[name];
        return false;
    }
};

void printCounts(const char* what, const char* kind, const std::map<QString, int>& counts,
                 int keys) {
    int total = 0;
    std::vector<std::pair<int, QString>> byCount;
    for (const auto& [widget, n] : counts) {
        total += n;
        byCount.emplace_back(n, widget);
    }
    std::sort(byCount.rbegin(), byCount.rend());
    std::printf("  %-6s %5.1f %s:", kind, keys ? double(total) / keys : 0.0, what);
    for (std::size_t i = 0; i < byCount.size() && i < 6; ++i)
        std::printf("%s %s x%.1f", i ? "," : "", qPrintable(byCount[i].second),
                    double(byCount[i].first) / keys);
    std::printf("%s\n", byCount.size() > 6 ? ", ..." : "");
}

void countEvents(bench::GameDriver& driver, int rows, int games) {
    std::array<EventCounter, 3> perKind;
    std::array<int, 3> keys{};
    auto counting = [&](bench::Key k, const bench::GameDriver::Press& press) {
        const auto kind = static_cast<std::size_t>(k);
        qApp->installEventFilter(&perKind[kind]);
        press();
        bench::GameDriver::settle();
        qApp->removeEventFilter(&perKind[kind]);
        ++keys[kind];
    };
    for (int g = 0; g < games; ++g)
        playGame(driver, rows, g % 2 == 1, counting);

    std::printf("Per keystroke: widgets painted and focus-ins, by widget (events / keystrokes)\n");
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        printCounts("paint events", kKindNames[kind], perKind[kind].paints, keys[kind]);
        printCounts("focus-ins", kKindNames[kind], perKind[kind].focusIns, keys[kind]);
    }
}

void timeKeystrokes(bench::GameDriver& driver, int rows, int games) {
    std::array<std::vector<double>, 3> handler, repaint, total;
    QElapsedTimer clock;
    auto timing = [&](bench::Key k, const bench::GameDriver::Press& press) {
        const auto kind = static_cast<std::size_t>(k);
        clock.start();
        press();
        const double pressed = clock.nsecsElapsed() / 1000.0;
        bench::GameDriver::settle();
        const double painted = clock.nsecsElapsed() / 1000.0;
        handler[kind].push_back(pressed);
        repaint[kind].push_back(painted - pressed);
        total[kind].push_back(painted);
    };
    for (int g = 0; g < games; ++g)
        playGame(driver, rows, g % 2 == 1, timing);

    std::printf("Wall time per keystroke (us), %d games of %d rows\n", games, rows);
    bench::Table table({"FrmJoc"});
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind) {
        const std::string name = kKindNames[kind];
        table.add(name + " total", {total[kind]});
        table.add(name + "  handler", {handler[kind]});
        table.add(name + "  repaint", {repaint[kind]});
    }
    table.print(stdout);
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
        std::printf("  %s: %zu keystrokes\n", kKindNames[kind], total[kind].size());
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int games = argument(argc, argv, "--games", 40);
    const int warmup = argument(argc, argv, "--warmup", 4);
    // Experiments, not the game as shipped. --direct-focus: only the guess boxes take
    // the focus, so that it goes straight to the next box. --no-overlap: the guess
    // boxes, 25 px wide and high at a 24 px pitch, lose their last row and column, so
    // that repainting one box does not repaint a 1 px strip of each neighbour.
    const bool directFocus = argument(argc, argv, "--direct-focus", 0) != 0;
    const bool noOverlap = argument(argc, argv, "--no-overlap", 0) != 0;
    try {
        bench::QuietServices services(kCode);
        FrmJoc window(services.get());
        bench::GameDriver driver(window);
        const int rows = window.state().jugades;
        if (directFocus) {
            for (QWidget* widget : window.findChildren<QWidget*>())
                if (!qobject_cast<QLineEdit*>(widget) ||
                    !widget->objectName().startsWith(QLatin1String("Txtjugada")))
                    widget->setFocusPolicy(Qt::NoFocus);
            std::printf("EXPERIMENT: only the guess boxes take the focus\n");
        }
        if (noOverlap) {
            for (auto* box : window.findChildren<QLineEdit*>())
                if (box->objectName().startsWith(QLatin1String("Txtjugada")))
                    box->resize(box->width() - 1, box->height() - 1);
            std::printf("EXPERIMENT: guess boxes 1 px smaller, not overlapping\n");
        }
        // The first games fill the glyph caches and the backing store.
        for (int g = 0; g < warmup; ++g)
            playGame(driver, rows, g % 2 == 1,
                     [](bench::Key, const bench::GameDriver::Press& press) { press(); });
        if (RUNNING_ON_VALGRIND) {
            countInstructions(driver, rows, games);
        } else {
            timeKeystrokes(driver, rows, games);
            countEvents(driver, rows, 2);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "keystroke: %s\n", e.what());
        return 1;
    }
}
