#include "core/number.h"
#include "core/state.h"

#include <QtTest>

using quilovanta::GameState;
using quilovanta::Number;

class TestNumber : public QObject {
    Q_OBJECT
private slots:
    void numbersShowWithALeadingBlankOrTheirSign_data();
    void numbersShowWithALeadingBlankOrTheirSign();
    void tallyTextsReadAsSixteenBitNumbers_data();
    void tallyTextsReadAsSixteenBitNumbers();
    void loadingGivesTheFieldsTheirLoadValuesAndSeedsInOrder();
    void aFinishedGameAddsOneToExactlyOneTally();
    void aTallyStopsAtItsLargestValue();
};

void TestNumber::numbersShowWithALeadingBlankOrTheirSign_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << " 0";
    QTest::newRow("9") << 9 << " 9";
    QTest::newRow("10") << 10 << " 10";
    QTest::newRow("12") << 12 << " 12";
    QTest::newRow("32767") << 32767 << " 32767";
    QTest::newRow("-3") << -3 << "-3";
    QTest::newRow("-32768") << -32768 << "-32768";
}

void TestNumber::numbersShowWithALeadingBlankOrTheirSign() {
    // Zero and above carry one blank before the digits; a negative value its minus sign.
    QFETCH(int, value);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(quilovanta::formatNombre(static_cast<Number>(value))), shown);
}

void TestNumber::tallyTextsReadAsSixteenBitNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("as the box shows it") << " 12" << 12;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("trailing letters ignored") << "3abc" << 3;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("beyond the range is held") << "99999999999999999999" << 32767;
    QTest::newRow("below the range is held") << "-40000" << -32768;
}

void TestNumber::tallyTextsReadAsSixteenBitNumbers() {
    // The empty text reads as 0, and no text can overflow the 16-bit range.
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(quilovanta::readNumber(text.toStdU16String()), value);
}

void TestNumber::loadingGivesTheFieldsTheirLoadValuesAndSeedsInOrder() {
    // Load values 5, 2, 0, 0, 0, 0, 1; the generator is seeded after the generation
    // choice is set and before the counts are.
    GameState state{1, 1, 3, 1, 9, 9, 0};
    GameState seenWhenSeeding{};
    int seeded = 0;
    quilovanta::loadState(state, u"", u"", [&] {
        ++seeded;
        seenWhenSeeding = state;
    });
    QCOMPARE(state, (GameState{5, 2, 0, 0, 0, 0, 1}));
    QCOMPARE(seeded, 1);
    QCOMPARE(seenWhenSeeding, (GameState{5, 2, 3, 1, 9, 9, 0}));
}

void TestNumber::aFinishedGameAddsOneToExactlyOneTally() {
    // A win adds to guanyades, a loss to perdudes, a row that goes on to neither.
    GameState state;
    quilovanta::recordOutcome(state, quilovanta::Outcome::guanyada);
    quilovanta::recordOutcome(state, quilovanta::Outcome::continua);
    quilovanta::recordOutcome(state, quilovanta::Outcome::perduda);
    quilovanta::recordOutcome(state, quilovanta::Outcome::perduda);
    QCOMPARE(state.guanyades, 1);
    QCOMPARE(state.perdudes, 2);
}

void TestNumber::aTallyStopsAtItsLargestValue() {
    // The 32768th win or loss leaves the tally at 32767 instead of wrapping negative.
    GameState state;
    state.guanyades = 32766;
    state.perdudes = 32767;
    quilovanta::recordOutcome(state, quilovanta::Outcome::guanyada);
    quilovanta::recordOutcome(state, quilovanta::Outcome::guanyada);
    quilovanta::recordOutcome(state, quilovanta::Outcome::perduda);
    QCOMPARE(state.guanyades, 32767);
    QCOMPARE(state.perdudes, 32767);
    QCOMPARE(QString::fromStdString(quilovanta::formatNombre(state.guanyades)), " 32767");
    state.guanyades = 0;
    QCOMPARE(state, (GameState{5, 2, 0, 0, 0, 32767, 1}));
}

QTEST_GUILESS_MAIN(TestNumber)
#include "test_number.moc"
