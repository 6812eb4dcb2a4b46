#include "tests/support/colour_schemes.h"
#include "ui/forms/colour_scheme.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <memory>

using quilovanta::ColourScheme;
using quilovanta::contrastRatio;
using quilovanta::FixedTextColours;
using quilovanta::kLegibleContrast;

namespace {

const QColor kRed(255, 0, 0);
const QColor kDesktop(58, 110, 165);
const QColor kBlack(0, 0, 0);

QPalette lightScheme() {
    return quilovanta::testing::schemePalette(QColor(240, 240, 240), QColor(255, 255, 255),
                                              QColor(0, 0, 0), QColor(120, 120, 120));
}

// A colour moved one unit back towards `from`: the next lighter or darker shade the
// rule could have chosen instead.
QColor oneStepBack(const QColor& chosen, const QColor& from) {
    const auto back = [](int c, int f) { return c == f ? c : (c > f ? c - 1 : c + 1); };
    return QColor(back(chosen.red(), from.red()), back(chosen.green(), from.green()),
                  back(chosen.blue(), from.blue()));
}

// Sets the application's scheme, as a desktop's change of scheme does; the windows take it
// from the event loop.
void setScheme(const QPalette& scheme) {
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();
}

} // namespace

class TestColourScheme : public QObject {
    Q_OBJECT
private slots:
    void theContrastRatioFollowsTheGuidelines_data();
    void theContrastRatioFollowsTheGuidelines();
    void aFixedColourInAScheme_data();
    void aFixedColourInAScheme();
    void aControlFollowsItsWindowsSchemeWhileOpen();
};

void TestColourScheme::theContrastRatioFollowsTheGuidelines_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // Values worked out by hand from the guidelines' formula.
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("white on black") << QColor(255, 255, 255) << QColor(0, 0, 0) << 21.0;
    QTest::newRow("the same grey") << QColor(128, 128, 128) << QColor(128, 128, 128) << 1.0;
    QTest::newRow("red on white") << kRed << QColor(255, 255, 255) << 3.998;
    QTest::newRow("green on black") << QColor(0, 255, 0) << QColor(0, 0, 0) << 15.3;
    QTest::newRow("mid grey on white") << QColor(119, 119, 119) << QColor(255, 255, 255) << 4.48;
}

void TestColourScheme::theContrastRatioFollowsTheGuidelines() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(first, second))));
}

// Each fixed colour of the windows, in each kind of scheme, on the scheme's window
// colour: kept as it is, the scheme's text colour, or the same hue made legible.
void TestColourScheme::aFixedColourInAScheme_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<bool>("reportedHighContrast");
    QTest::addColumn<QColor>("fixed");
    QTest::addColumn<QString>("expected"); // "as designed", "scheme text", "own hue"
    // Whether the scheme keeps the fixed colours is what the scheme is: a light one that
    // no system calls high contrast keeps them.
    const struct {
        const char* name;
        QPalette palette;
        bool reported;
        bool keeps;
    } schemes[] = {
        {"light", lightScheme(), false, true},
        {"dark", quilovanta::testing::darkScheme(), false, false},
        {"white on black, not reported", quilovanta::testing::whiteOnBlackScheme(), false, false},
        {"white on black, high contrast", quilovanta::testing::whiteOnBlackScheme(), true, false},
        {"black on white, not reported",
         quilovanta::testing::schemePalette(Qt::white, Qt::white, Qt::black, Qt::darkGreen), false,
         false},
        {"light grey with dark grey text",
         quilovanta::testing::schemePalette(QColor(246, 245, 244), Qt::white, QColor(46, 52, 54),
                                            QColor(146, 149, 149)),
         false, true},
        {"black on white, high contrast",
         quilovanta::testing::schemePalette(Qt::white, Qt::white, Qt::black, Qt::darkGreen), true,
         false},
    };
    const struct {
        const char* name;
        QColor colour;
    } colours[] = {{"red", kRed}, {"desktop blue", kDesktop}, {"black", kBlack}};
    for (const auto& scheme : schemes) {
        for (const auto& colour : colours) {
            const char* expected = scheme.keeps                                 ? "as designed"
                                   : scheme.reported || colour.colour == kBlack ? "scheme text"
                                                                                : "own hue";
            QTest::addRow("%s, %s", scheme.name, colour.name)
                << scheme.palette << scheme.reported << colour.colour << QString(expected);
        }
    }
}

void TestColourScheme::aFixedColourInAScheme() {
    QFETCH(QPalette, scheme);
    QFETCH(bool, reportedHighContrast);
    QFETCH(QColor, fixed);
    QFETCH(QString, expected);
    const ColourScheme rule(scheme, reportedHighContrast);
    const QColor background = scheme.color(QPalette::Window);
    const QColor drawn = rule.textColour(fixed, background);
    QCOMPARE(rule.keepsFixedColours(), expected == QStringLiteral("as designed"));
    if (expected == QStringLiteral("as designed")) {
        QCOMPARE(drawn, fixed);
        return;
    }
    QVERIFY2(contrastRatio(drawn, background) >= kLegibleContrast,
             qPrintable(QStringLiteral("%1 on %2: %3")
                            .arg(drawn.name(), background.name())
                            .arg(contrastRatio(drawn, background))));
    if (expected == QStringLiteral("scheme text")) {
        QCOMPARE(drawn, scheme.color(QPalette::Active, QPalette::WindowText));
        return;
    }
    // Its own hue, and no farther from the fixed colour than the aim asks: the fixed
    // colour itself when it reads already.
    QVERIFY2(qAbs(drawn.hsvHue() - fixed.hsvHue()) <= 3,
             qPrintable(QStringLiteral("%1 is not the hue of %2").arg(drawn.name(), fixed.name())));
    if (contrastRatio(fixed, background) >= quilovanta::kAimedContrast)
        QCOMPARE(drawn, fixed);
    else
        QVERIFY2(contrastRatio(oneStepBack(drawn, fixed), background) < quilovanta::kAimedContrast,
                 qPrintable(QStringLiteral("%1 goes farther than it needs").arg(drawn.name())));
}

// A window's controls take their colours anew when the application's scheme changes
// while it is open, and again when it changes back.
void TestColourScheme::aControlFollowsItsWindowsSchemeWhileOpen() {
    const QPalette original = QApplication::palette();
    setScheme(lightScheme());
    QWidget window;
    auto* colours = new FixedTextColours(&window);
    auto* red = new QLabel(QStringLiteral(" 2"), &window);
    auto* black = new QLabel(QStringLiteral("QUILOV~1"), &window);
    colours->set(red, kRed);
    colours->set(black, kBlack);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto textOf = [](const QWidget* w) { return w->palette().color(QPalette::WindowText); };
    QCOMPARE(textOf(red), kRed);
    QCOMPARE(textOf(black), kBlack);

    setScheme(quilovanta::testing::darkScheme());
    const QColor darkWindow = window.palette().color(QPalette::Window);
    QCOMPARE(darkWindow, QColor(53, 53, 53));
    QVERIFY(contrastRatio(textOf(red), darkWindow) >= kLegibleContrast);
    QCOMPARE(textOf(red).hsvHue(), 0);
    QCOMPARE(textOf(black), QColor(238, 238, 236));

    setScheme(lightScheme());
    QCOMPARE(textOf(red), kRed);
    QCOMPARE(textOf(black), kBlack);
    // A control gone before the window is skipped.
    delete red;
    setScheme(quilovanta::testing::darkScheme());
    QCOMPARE(textOf(black), QColor(238, 238, 236));
    QApplication::setPalette(original);
}

QTEST_MAIN(TestColourScheme)
#include "test_colour_scheme.moc"
