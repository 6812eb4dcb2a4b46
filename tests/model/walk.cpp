/*
 * Runs a random walk of player actions against a window under test and its model, and fails on the
 * first disagreement. walkAgainstTheModel reads the action count and seed from the environment. It
 * draws each action from an ActionPicker given the current model, performs it and asks for the
 * difference. A finished window is replaced by a freshly opened one, and its wins and losses are
 * added up. On a difference, it shrinks the actions since the window opened and reports the
 * shortest failing list with the seed to repeat it.
 */
#include "tests/model/window_walk.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

namespace modeltest {

namespace {

// Settings of the walk, from the environment: how many actions, and the seed to repeat.
qint64 settingFromEnvironment(const char* name, qint64 fallback) {
    // A missing or non-numeric variable falls back; "0" parses, so QUILOVANTA_MODEL_ACTIONS=0 runs
    // no actions.
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// Replays the list in a new window and prints, numbered from 1, only the actions replay reports as
// performed. It then prints the difference the replay ended on, or a note that it passed, and the
// seed.
void report(const Opener& open, quint64 seed, const std::vector<Action>& actions,
            const QString& heading) {
    qInfo().noquote() << heading;
    std::vector<std::size_t> performed;
    const auto failure = replay(open, actions, &performed);
    for (std::size_t n : performed)
        qInfo().noquote() << QStringLiteral("  %1. %2").arg(n + 1).arg(describe(actions[n]));
    qInfo().noquote() << QStringLiteral("  -> %1").arg(
        failure ? failure->difference : QStringLiteral("(passes when replayed alone)"));
    qInfo().noquote() << QStringLiteral("Repeat with QUILOVANTA_MODEL_SEED=%1").arg(seed);
}

} // namespace

void walkAgainstTheModel(const Opener& open, qint64 defaultActions) {
    const qint64 actions = settingFromEnvironment("QUILOVANTA_MODEL_ACTIONS", defaultActions);
    // Without a seed setting, a random seed is drawn and printed below, so any failing walk can be
    // repeated.
    const auto seed = static_cast<quint64>(settingFromEnvironment(
        "QUILOVANTA_MODEL_SEED", static_cast<qint64>(QRandomGenerator::global()->generate())));
    qInfo().noquote() << QStringLiteral("seed %1, %2 actions").arg(seed).arg(actions);

    ActionPicker picker(seed);
    auto window = open();
    std::vector<Action> sinceOpened;
    int windows = 1;
    int won = 0;
    int lost = 0;
    qint64 pasted = 0;
    QElapsedTimer timer;
    timer.start();
    for (qint64 n = 0; n < actions; ++n) {
        QVERIFY2(window->opened(), "the game window did not become active");
        const Action action = picker.next(window->model());
        sinceOpened.push_back(action);
        if (action.kind == Action::Kind::paste)
            pasted += action.pasteLength;
        window->perform(action);
        const QString difference = window->difference();
        if (!difference.isEmpty()) {
            qInfo().noquote()
                << QStringLiteral("action %1 of the walk: %2").arg(n + 1).arg(difference);
            // The failing window is dropped before shrinking, which is given the opener to replay
            // lists of its own.
            window.reset();
            qInfo().noquote() << QStringLiteral("%1 actions since the window opened; shrinking")
                                     .arg(sinceOpened.size());
            report(open, seed, shrink(open, sinceOpened, 1000, 90000),
                   QStringLiteral("The shortest list found that fails:"));
            QFAIL(qPrintable(difference));
        }
        // A finished window's wins and losses are counted before it is dropped. The list since
        // opening restarts empty, so a failure's list starts from the newest window.
        if (window->finished()) {
            won += window->model().gamesWon;
            lost += window->model().gamesLost;
            window.reset();
            window = open();
            sinceOpened.clear();
            ++windows;
        }
    }
    won += window->model().gamesWon;
    lost += window->model().gamesLost;
    // Clamped to at least 1 ms, so the rate below never divides by zero.
    const qint64 elapsed = std::max<qint64>(timer.elapsed(), 1);
    qInfo().noquote() << QStringLiteral("%1 actions in %2 ms (%3 actions a second): %4 windows, "
                                        "%5 games won, %6 lost, %7 characters pasted")
                             .arg(actions)
                             .arg(elapsed)
                             .arg(actions * 1000 / elapsed)
                             .arg(windows)
                             .arg(won)
                             .arg(lost)
                             .arg(pasted);
    // A walk of 1000 actions or more must have won and lost at least one game each; shorter walks
    // are not held to this.
    QVERIFY(won > 0 || actions < 1000);
    QVERIFY(lost > 0 || actions < 1000);
}

} // namespace modeltest
