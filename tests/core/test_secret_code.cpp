#include "core/random.h"
#include "core/secret_code.h"
#include "tests/support/scripted_source.h"

#include <QtTest>

#include <cmath>
#include <map>

using quilovanta::Code;
using quilovanta::drawCode;
using quilovanta::testing::ScriptedSource;

namespace {

// The code as on the board, leftmost box first.
QString shown(const Code& code) {
    QString text;
    for (int i = 3; i >= 0; --i)
        text += QString::fromStdU16String(code[i]);
    return text;
}

// A source that bends uniform values towards 0, to show that the frequency check
// notices a biased draw.
class BentSource final : public quilovanta::UniformSource {
public:
    explicit BentSource(std::uint64_t seed) : inner_(seed) {}
    double next() override { return std::pow(inner_.next(), 1.1); }

private:
    quilovanta::SeededSource inner_;
};

// Pearson's chi-square statistic of `draws` codes over the 5040 possible ones.
double chiSquareOverAllCodes(quilovanta::UniformSource& source, int draws) {
    std::map<QString, int> counts;
    for (int n = 0; n < draws; ++n)
        ++counts[shown(drawCode(source))];
    const double expected = draws / 5040.0;
    double chi = 0;
    for (const auto& [code, count] : counts)
        chi += (count - expected) * (count - expected) / expected;
    // Codes never drawn contribute their whole expectation.
    chi += (5040.0 - static_cast<double>(counts.size())) * expected;
    return chi;
}

// 5039 degrees of freedom: mean 5039, standard deviation about 100.4. Six standard
// deviations above the mean leaves a uniform draw practically no chance of failing.
constexpr double kChiSquareBound = 5039 + 6 * 100.4;
constexpr int kDraws = 504000; // 100 expected per code

} // namespace

class TestSecretCode : public QObject {
    Q_OBJECT
private slots:
    void theFirstValueOfAnAttemptGoesToTheRightmostBox();
    void digitsAreTheIntegerPartOfTenTimesTheValue_data();
    void digitsAreTheIntegerPartOfTenTimesTheValue();
    void anAttemptWithARepeatIsReplacedWholeAfterExactlyFourValues();
    void aCodeWithZeroInTheLeftmostBoxIsKept();
    void everyDrawHasFourDifferentOneCharacterDigits();
    void allCodesAreDrawnWithRoughlyEqualFrequency();
    void aBiasedSourceFailsTheFrequencyCheck();
};

void TestSecretCode::theFirstValueOfAnAttemptGoesToTheRightmostBox() {
    // Values reach positions 0, 1, 2, 3 in order; position 0 is the rightmost box.
    ScriptedSource source({0.15, 0.25, 0.35, 0.45});
    const Code code = drawCode(source);
    QCOMPARE(shown(code), QString("4321"));
    QCOMPARE(code[0], u"1");
    QCOMPARE(source.taken(), 4u);
}

void TestSecretCode::digitsAreTheIntegerPartOfTenTimesTheValue_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("digit");
    QTest::newRow("0.0") << 0.0 << "0";
    QTest::newRow("just below 0.1") << 0.0999999 << "0";
    QTest::newRow("0.1") << 0.1 << "1";
    QTest::newRow("0.5") << 0.5 << "5";
    QTest::newRow("largest value below 1") << std::nextafter(1.0, 0.0) << "9";
}

void TestSecretCode::digitsAreTheIntegerPartOfTenTimesTheValue() {
    // A value r gives the one-character digit of floor(10 r), with no blank or sign.
    QFETCH(double, value);
    QFETCH(QString, digit);
    // The chosen value lands in the rightmost box; the other three give digits that
    // differ from it, so the attempt is kept.
    ScriptedSource source = digit == "9" ? ScriptedSource({value, 0.05, 0.15, 0.25})
                                         : ScriptedSource({value, 0.95, 0.85, 0.75});
    const Code code = drawCode(source);
    QCOMPARE(QString::fromStdU16String(code[0]), digit);
}

void TestSecretCode::anAttemptWithARepeatIsReplacedWholeAfterExactlyFourValues() {
    // A clash anywhere throws away the whole attempt; the next one redraws all four.
    ScriptedSource source;
    source.queueCode("1231"); // "1" twice: rejected
    source.queueCode("5555"); // all equal: rejected
    source.queueCode("9876");
    source.queueCode("0123"); // must stay unused
    const Code code = drawCode(source);
    QCOMPARE(shown(code), QString("9876"));
    QCOMPARE(source.taken(), 12u);
    QCOMPARE(source.left(), 4u);
}

void TestSecretCode::aCodeWithZeroInTheLeftmostBoxIsKept() {
    // "0" is a digit like any other, in any box.
    ScriptedSource source;
    source.queueCode("0789");
    QCOMPARE(shown(drawCode(source)), QString("0789"));
    QCOMPARE(source.taken(), 4u);
}

void TestSecretCode::everyDrawHasFourDifferentOneCharacterDigits() {
    // Whatever the generator gives, a draw ends with four different digits "0" to "9".
    const std::uint64_t seed = 20261213;
    qInfo("seed %llu", static_cast<unsigned long long>(seed));
    quilovanta::SeededSource source(seed);
    for (int n = 0; n < 20000; ++n) {
        const Code code = drawCode(source);
        for (int a = 0; a < 4; ++a) {
            QCOMPARE(code[a].size(), 1u);
            QVERIFY(code[a][0] >= u'0' && code[a][0] <= u'9');
            for (int b = 0; b < a; ++b)
                QVERIFY2(code[a] != code[b], qPrintable(shown(code)));
        }
    }
}

void TestSecretCode::allCodesAreDrawnWithRoughlyEqualFrequency() {
    // Each of the 5040 arrangements of four different digits is equally likely.
    const std::uint64_t seed = 1234567;
    quilovanta::SeededSource source(seed);
    const double chi = chiSquareOverAllCodes(source, kDraws);
    qInfo("seed %llu: chi-square %.1f over 5040 codes (bound %.1f)",
          static_cast<unsigned long long>(seed), chi, kChiSquareBound);
    QVERIFY2(chi < kChiSquareBound, qPrintable(QString::number(chi)));
}

void TestSecretCode::aBiasedSourceFailsTheFrequencyCheck() {
    // The bound is tight enough to catch a draw that favours low digits a little.
    BentSource source(1234567);
    const double chi = chiSquareOverAllCodes(source, kDraws);
    qInfo("bent source: chi-square %.1f (bound %.1f)", chi, kChiSquareBound);
    QVERIFY(chi > kChiSquareBound);
}

QTEST_GUILESS_MAIN(TestSecretCode)
#include "test_secret_code.moc"
