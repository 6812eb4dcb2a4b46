#include "core/scoring.h"

#include <QtTest>

using quilovanta::CodeView;
using quilovanta::Outcome;
using quilovanta::puntuaJugada;
using quilovanta::resultatJugada;

Q_DECLARE_METATYPE(quilovanta::Outcome)

namespace {

// Four texts written as on the board, leftmost first: {"1","2","3","4"} puts "4" at
// position 0, the rightmost box.
struct Row {
    std::array<std::u16string, 4> leftToRight;
    CodeView view() const {
        return {leftToRight[3], leftToRight[2], leftToRight[1], leftToRight[0]};
    }
};

const Row kSecret{{u"1", u"2", u"3", u"4"}};

} // namespace

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void aGuessIsScoredIntoMortsAndFerits_data();
    void aGuessIsScoredIntoMortsAndFerits();
    void exactPositionsAreFlaggedWherePositionAndTextMatch();
    void theCountsNeverExceedFourWhateverTheGuess();
    void theOutcomeIsWinThenLastRowLossThenGoOn_data();
    void theOutcomeIsWinThenLastRowLossThenGoOn();
};

void TestScoring::aGuessIsScoredIntoMortsAndFerits_data() {
    QTest::addColumn<QStringList>("guess"); // leftmost box first
    QTest::addColumn<int>("morts");
    QTest::addColumn<int>("ferits");
    const auto row = [](const char* name, QStringList guess, int morts, int ferits) {
        QTest::newRow(name) << guess << morts << ferits;
    };
    // Secret 1 2 3 4.
    row("full match", {"1", "2", "3", "4"}, 4, 0);
    row("reversed", {"4", "3", "2", "1"}, 0, 4);
    row("last two swapped", {"1", "2", "4", "3"}, 2, 2);
    row("first two swapped", {"2", "1", "3", "4"}, 2, 2);
    row("no digit of the code", {"5", "6", "7", "8"}, 0, 0);
    row("1 repeated: one mort, three ferits", {"1", "1", "1", "1"}, 1, 3);
    row("3 repeated: one mort, three ferits", {"3", "3", "3", "3"}, 1, 3);
    row("2 twice", {"2", "2", "5", "6"}, 1, 1);
    row("two digits guessed yet four ferits", {"4", "4", "1", "1"}, 0, 4);
    row("a letter matches nothing", {"1", "2", "3", "a"}, 3, 0);
    row("a two-character text matches nothing", {"1", "2", "3", "34"}, 3, 0);
    row("letter case matters", {"1", "2", "3", "A"}, 3, 0);
    row("a blank is not trimmed", {"1", "2", " 3", "4"}, 3, 0);
    row("a digit is not read as a number", {"01", "+2", "3", "4"}, 2, 0);
    row("non-ASCII and astral characters match nothing",
        {QString::fromUtf8("é"), QString::fromUtf8("\U0001F600"), "3", "4"}, 2, 0);
    row("a fullwidth digit is not a digit", {QString::fromUtf8("１"), "2", "3", "4"}, 3, 0);
    row("a megabyte of text matches nothing", {QString(1 << 20, QChar('1')), "2", "3", "4"}, 3, 0);
}

void TestScoring::aGuessIsScoredIntoMortsAndFerits() {
    // Morts count equal texts in the same box; ferits count every other equal pair.
    QFETCH(QStringList, guess);
    QFETCH(int, morts);
    QFETCH(int, ferits);
    Row row;
    for (int i = 0; i < 4; ++i)
        row.leftToRight[i] = guess[i].toStdU16String();

    const auto score = puntuaJugada(kSecret.view(), row.view());

    QCOMPARE(score.morts, morts);
    QCOMPARE(score.ferits, ferits);
}

void TestScoring::exactPositionsAreFlaggedWherePositionAndTextMatch() {
    // Position i is exact exactly when the guess's text at i equals the code's at i.
    const Row guess{{u"1", u"9", u"3", u"3"}}; // positions 3 and 1 exact
    const auto score = puntuaJugada(kSecret.view(), guess.view());
    QCOMPARE(score.exact, (std::array<bool, 4>{false, true, false, true}));

    const auto full = puntuaJugada(kSecret.view(), kSecret.view());
    QCOMPARE(full.exact, (std::array<bool, 4>{true, true, true, true}));
}

void TestScoring::theCountsNeverExceedFourWhateverTheGuess() {
    // With a code of four different digits, morts + ferits stays within 0..4 and a
    // full match has no ferits, for every guess of digits.
    for (int g = 0; g < 10000; ++g) {
        Row guess;
        int n = g;
        for (int i = 0; i < 4; ++i, n /= 10)
            guess.leftToRight[i] = std::u16string(1, char16_t(u'0' + n % 10));
        const auto score = puntuaJugada(kSecret.view(), guess.view());
        QVERIFY(score.ferits >= 0);
        QVERIFY(score.morts + score.ferits <= 4);
        if (score.morts == 4)
            QCOMPARE(score.ferits, 0);
    }
}

void TestScoring::theOutcomeIsWinThenLastRowLossThenGoOn_data() {
    QTest::addColumn<int>("morts");
    QTest::addColumn<bool>("lastRow");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("four morts on an early row") << 4 << false << Outcome::guanyada;
    QTest::newRow("four morts on the last row win") << 4 << true << Outcome::guanyada;
    QTest::newRow("three morts on the last row lose") << 3 << true << Outcome::perduda;
    QTest::newRow("nothing on the last row loses") << 0 << true << Outcome::perduda;
    QTest::newRow("three morts before the last row go on") << 3 << false << Outcome::continua;
}

void TestScoring::theOutcomeIsWinThenLastRowLossThenGoOn() {
    // A win is tested first, so four morts on the last row are a win and nothing else.
    QFETCH(int, morts);
    QFETCH(bool, lastRow);
    QFETCH(Outcome, outcome);
    QCOMPARE(resultatJugada(static_cast<quilovanta::Number>(morts), lastRow), outcome);
}

QTEST_GUILESS_MAIN(TestScoring)
#include "test_scoring.moc"
