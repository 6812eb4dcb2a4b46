#include "tests/game/game_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
// windows.h first: psapi.h needs its types.
#include <psapi.h>
#endif

using gametest::GameSession;

namespace {

constexpr int kWarmUpGames = 100;
constexpr int kGames = 10000;
constexpr qint64 kAllowedGrowth = 4 << 20; // bytes

#ifdef Q_OS_WIN
// The resident memory of this process, in bytes: its working set.
qint64 residentBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<qint64>(counters.WorkingSetSize);
}
#else
// The resident memory of this process, in bytes, from VmRSS in /proc/self/status.
qint64 residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}
#endif

// What an event loop would have done between the player's games.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Plays game number `game` to its end and clicks "&Si": wins and losses in turn, on one
// to three rows, in hard and easy mode, with a "&Solució" now and then.
void playGame(GameSession& s, int game, int& won, int& lost) {
    const int rows = 1 + game % 3;
    s.chooseRows(rows);
    s.choose(game % 4 < 2 ? QStringLiteral("MNUDIFICIL") : QStringLiteral("MNUFACIL"));
    s.startGame("1234");
    if (game % 2 == 0) {
        GameSession::missRows(rows - 1);
        GameSession::type(QStringLiteral("1234"));
        ++won;
    } else {
        GameSession::missRows(rows - 1);
        GameSession::type(QStringLiteral("1243"));
        ++lost;
    }
    if (game % 10 == 0)
        s.click(QStringLiteral("CmdSolucio"));
    s.click(QStringLiteral("Cmdyes"));
}

} // namespace

class TestLongSession : public QObject {
    Q_OBJECT
private slots:
    void tenThousandGamesKeepCountAndLeaveTheMemoryFlat();
};

// A window that plays game after game keeps exact tallies and does not grow in memory.
void TestLongSession::tenThousandGamesKeepCountAndLeaveTheMemoryFlat() {
    GameSession s;
    QVERIFY(s.active);
    int won = 0;
    int lost = 0;
    for (int game = 0; game < kWarmUpGames; ++game)
        playGame(s, game, won, lost);
    settle();
    const qint64 before = residentBytes();
    QVERIFY(before > 0);

    QElapsedTimer timer;
    timer.start();
    for (int game = kWarmUpGames; game < kWarmUpGames + kGames; ++game) {
        playGame(s, game, won, lost);
        if (game % 100 == 0)
            settle();
        if (QTest::currentTestFailed())
            return;
    }
    settle();
    const qint64 after = residentBytes();
    qInfo("%d games in %lld ms; resident memory %lld KiB after %d games, %lld KiB after %d "
          "more: %+lld KiB",
          kGames, timer.elapsed(), before / 1024, kWarmUpGames, after / 1024, kGames,
          (after - before) / 1024);

    QCOMPARE(s.window->state().guanyades, static_cast<quilovanta::Number>(won));
    QCOMPARE(s.window->state().perdudes, static_cast<quilovanta::Number>(lost));
    QCOMPARE(s.lineEdit(QStringLiteral("txtguanyades"))->text(), QStringLiteral(" %1").arg(won));
    QCOMPARE(s.lineEdit(QStringLiteral("txtperdudes"))->text(), QStringLiteral(" %1").arg(lost));
    QCOMPARE(s.fakes.messages.shown.size(), std::size_t{(kWarmUpGames + kGames) / 10});
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("The memory bound is not checked under AddressSanitizer: its allocator holds freed "
          "memory back and keeps records of its own. LeakSanitizer looks for leaks at exit.");
#endif
    QVERIFY2(after - before < kAllowedGrowth,
             qPrintable(QStringLiteral("grew by %1 KiB").arg((after - before) / 1024)));
}

QTEST_MAIN(TestLongSession)
#include "test_long_session.moc"
