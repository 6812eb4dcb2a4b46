#include "tests/model/window_walk.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

using modeltest::Action;
using modeltest::ActionPicker;
using modeltest::WindowUnderTest;

namespace {

// Settings of the walk, from the environment: how many actions, and the seed to repeat.
qint64 settingFromEnvironment(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

QtMessageHandler previousHandler = nullptr;

// A key that a button does not take is passed up and dropped, which Qt Test reports on
// every such key press, and the offscreen platform remarks on every window it opens; the
// walk types into buttons and opens windows on purpose, so those lines are noise.
void dropWalkNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message == QLatin1String("Keyboard event not accepted by receiving widget") ||
         message == QLatin1String("This plugin does not support propagateSizeHints()")))
        return;
    previousHandler(type, context, message);
}

void report(quint64 seed, const std::vector<Action>& actions, const QString& heading) {
    qInfo().noquote() << heading;
    std::vector<std::size_t> performed;
    const auto failure = modeltest::replay(actions, &performed);
    for (std::size_t n : performed)
        qInfo().noquote()
            << QStringLiteral("  %1. %2").arg(n + 1).arg(modeltest::describe(actions[n]));
    qInfo().noquote() << QStringLiteral("  -> %1").arg(
        failure ? failure->difference : QStringLiteral("(passes when replayed alone)"));
    qInfo().noquote() << QStringLiteral("Repeat with QUILOVANTA_MODEL_SEED=%1").arg(seed);
}

} // namespace

class TestFrmJocModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(dropWalkNoise); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void theWindowAgreesWithItsModelAfterEveryAction();
};

// After every action a player takes, the window shows what the rules say it should.
void TestFrmJocModel::theWindowAgreesWithItsModelAfterEveryAction() {
    const qint64 actions =
        settingFromEnvironment("QUILOVANTA_MODEL_ACTIONS", QUILOVANTA_MODEL_DEFAULT_ACTIONS);
    const auto seed = static_cast<quint64>(settingFromEnvironment(
        "QUILOVANTA_MODEL_SEED", static_cast<qint64>(QRandomGenerator::global()->generate())));
    qInfo().noquote() << QStringLiteral("seed %1, %2 actions").arg(seed).arg(actions);

    ActionPicker picker(seed);
    auto window = std::make_unique<WindowUnderTest>();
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
            window.reset();
            qInfo().noquote() << QStringLiteral("%1 actions since the window opened; shrinking")
                                     .arg(sinceOpened.size());
            report(seed, modeltest::shrink(sinceOpened, 1000, 90000),
                   QStringLiteral("The shortest list found that fails:"));
            QFAIL(qPrintable(difference));
        }
        if (window->finished()) {
            won += window->model().gamesWon;
            lost += window->model().gamesLost;
            window.reset();
            window = std::make_unique<WindowUnderTest>();
            sinceOpened.clear();
            ++windows;
        }
    }
    won += window->model().gamesWon;
    lost += window->model().gamesLost;
    qInfo().noquote() << QStringLiteral("%1 actions in %2 ms: %3 windows, %4 games won, %5 lost, "
                                        "%6 characters pasted")
                             .arg(actions)
                             .arg(timer.elapsed())
                             .arg(windows)
                             .arg(won)
                             .arg(lost)
                             .arg(pasted);
    QVERIFY(won > 0 || actions < 1000);
    QVERIFY(lost > 0 || actions < 1000);
}

QTEST_MAIN(TestFrmJocModel)
#include "test_frmjoc_model.moc"
