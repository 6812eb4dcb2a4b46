/*
 * Plays whole games against a ScriptedSource so that the secret code is known in advance.
 * startGame queues a code and draws it, and the resulting Game scores each Guess into morts and
 * ferits. Each row ends as continua, guanyada or perduda. Scores and tallies are written into a
 * GameState that the caller owns and that outlives each Game, so wins and losses add up across
 * games.
 */
#include "core/game.h"
#include "tests/support/scripted_source.h"

#include <QtTest>

using quilovanta::Game;
using quilovanta::GameState;
using quilovanta::Outcome;
using quilovanta::testing::ScriptedSource;

namespace {

// A guess written as on the board, leftmost first, e.g. "5678".
struct Guess {
    std::array<std::u16string, 4> texts;
    // Stores the boxes right to left: texts[3 - i] takes leftToRight[i], so "5678" puts "8" at
    // position 0. At least four characters are needed, and each is widened one to one to char16_t.
    explicit Guess(std::string_view leftToRight) {
        for (int i = 0; i < 4; ++i)
            texts[3 - i] = std::u16string(1, char16_t(leftToRight[i]));
    }
    quilovanta::CodeView view() const { return {texts[0], texts[1], texts[2], texts[3]}; }
};

// The caller's state is passed into the Game, which is why the tests read results from state after
// play().
Game startGame(GameState& state, ScriptedSource& source, std::string_view code) {
    source.queueCode(code);
    return Game(state, quilovanta::drawCode(source));
}

} // namespace

class TestCoreGame : public QObject {
    Q_OBJECT
private slots:
    void aGameWonOnItsThirdRowCountsOneWin();
    void aGameLostOnItsLastRowCountsOneLoss_data();
    void aGameLostOnItsLastRowCountsOneLoss();
    void talliesGoOnAcrossGamesAndSettingsCarryOver();
};

void TestCoreGame::aGameWonOnItsThirdRowCountsOneWin() {
    // Rows go on until four morts; the win ends the game and adds to guanyades only.
    GameState state;
    ScriptedSource source;
    Game game = startGame(state, source, "1234");

    auto row = game.play(Guess("5678").view());
    QCOMPARE(row.outcome, Outcome::continua);
    // Secret 1234 against 4321: every digit is present but none is in place, so 0 morts and 4
    // ferits.
    row = game.play(Guess("4321").view());
    QCOMPARE(row.outcome, Outcome::continua);
    QCOMPARE(state.ferits, 4);
    QCOMPARE(game.currentRow(), 3);
    row = game.play(Guess("1234").view());

    QCOMPARE(row.outcome, Outcome::guanyada);
    QVERIFY(game.over());
    QCOMPARE(state.morts, 4);
    QCOMPARE(state.ferits, 0);
    QCOMPARE(state.guanyades, 1);
    QCOMPARE(state.perdudes, 0);
}

void TestCoreGame::aGameLostOnItsLastRowCountsOneLoss_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("1 row: the first row is the last") << 1;
    QTest::newRow("5 rows") << 5;
    QTest::newRow("10 rows: only row 10 is last") << 10;
}

void TestCoreGame::aGameLostOnItsLastRowCountsOneLoss() {
    // Every row before the last goes on; the last row without four morts loses.
    QFETCH(int, rows);
    GameState state;
    // jugades sets the number of rows; with 1, the first row is already the last.
    state.jugades = static_cast<quilovanta::Number>(rows);
    ScriptedSource source;
    Game game = startGame(state, source, "0987");
    for (int r = 1; r < rows; ++r)
        QCOMPARE(game.play(Guess("0981").view()).outcome, Outcome::continua);
    // Secret 0987 against 0981: 0, 9 and 8 are in place and 1 is absent, so there are 3 morts on
    // every row and no row can win.
    const auto last = game.play(Guess("0981").view());
    QCOMPARE(last.score.morts, 3);
    QCOMPARE(last.outcome, Outcome::perduda);
    QVERIFY(game.over());
    QCOMPARE(state.perdudes, 1);
    QCOMPARE(state.guanyades, 0);
}

void TestCoreGame::talliesGoOnAcrossGamesAndSettingsCarryOver() {
    // Starting another game resets neither the tallies nor the settings.
    GameState state;
    // With two rows, the loss game ends on its second guess, 1375, which scores 2 morts (1, 3) and
    // 2 ferits (7, 5) on the last row.
    state.jugades = 2;
    state.dificil = 0;
    ScriptedSource source;
    for (int n = 0; n < 3; ++n) {
        Game win = startGame(state, source, "2468");
        win.play(Guess("2468").view());
        Game loss = startGame(state, source, "1357");
        loss.play(Guess("7531").view());
        loss.play(Guess("1375").view());
        QVERIFY(loss.over());
    }
    QCOMPARE(state.guanyades, 3);
    QCOMPARE(state.perdudes, 3);
    QCOMPARE(state.jugades, 2);
    QCOMPARE(state.dificil, 0);
    // modeGenera is never set here, so this checks that its starting value survives six games.
    QCOMPARE(state.modeGenera, 2);
}

QTEST_GUILESS_MAIN(TestCoreGame)
#include "test_core_game.moc"
