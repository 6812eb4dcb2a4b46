#include "tests/game/game_session.h"

#include <QImage>
#include <QPalette>
#include <QtTest>

#include <algorithm>
#include <cmath>

using gametest::GameSession;

namespace {

// A dark colour scheme as it reaches a Qt program from a desktop's dark style: light
// text on dark fields, and a dimmed disabled text.
QPalette darkScheme() {
    QPalette dark;
    const QColor window(53, 53, 53);
    const QColor field(45, 45, 45);
    const QColor light(238, 238, 236);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, light);
        dark.setColor(group, QPalette::Base, field);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, light);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, light);
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, window);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(145, 145, 144));
    dark.setColor(QPalette::Disabled, QPalette::Base, window);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(145, 145, 144));
    dark.setColor(QPalette::Disabled, QPalette::Button, window);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(145, 145, 144));
    return dark;
}

// The relative luminance of a colour and the contrast ratio of two colours, as the Web
// Content Accessibility Guidelines define them; 4.5 is their minimum for normal text.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLegible = 4.5;

// The contrast a box shows on the screen: its background, read inside its frame beside
// the centred character, against the pixel of the drawn character that stands out from
// it the most.
double drawnContrast(QLineEdit* box) {
    const QImage image = box->grab().toImage();
    const QColor background = image.pixelColor(4, image.height() / 2);
    double best = 1.0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), background));
    return best;
}

// Checks one box that holds an entry: the colours it is given for the open box and for
// the box that took its entry (disabled), and what it draws now.
void checkLegible(QLineEdit* box) {
    QVERIFY2(!box->text().isEmpty(), qPrintable(box->objectName() + " holds no entry"));
    const QPalette& palette = box->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        const QColor text = palette.color(group, QPalette::Text);
        const QColor base = palette.color(group, QPalette::Base);
        QVERIFY2(
            contrast(text, base) >= kLegible,
            qPrintable(QStringLiteral("%1, %2: text %3 on %4, contrast %5")
                           .arg(box->objectName(), group == QPalette::Active ? "open" : "disabled",
                                text.name(), base.name())
                           .arg(contrast(text, base), 0, 'f', 2)));
    }
    const double drawn = drawnContrast(box);
    QVERIFY2(drawn >= kLegible, qPrintable(QStringLiteral("%1 draws its entry at contrast %2")
                                               .arg(box->objectName())
                                               .arg(drawn, 0, 'f', 2)));
}

// Wins a game on its first row with the code 1234.
void winAtOnce(GameSession& s) {
    s.startGame("1234");
    GameSession::type(QStringLiteral("1234"));
}

} // namespace

class TestFrmJocColourScheme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyEntryReadsOnItsBoxInADarkScheme_data();
    void everyEntryReadsOnItsBoxInADarkScheme();
    void aLightSchemeKeepsItsOwnBlackTextOnTheFixedBackgrounds();

private:
    QPalette lightScheme_;
};

void TestFrmJocColourScheme::initTestCase() {
    lightScheme_ = QApplication::palette();
}

void TestFrmJocColourScheme::cleanupTestCase() {
    QApplication::setPalette(lightScheme_);
}

// The guesses of a game, in hard and easy mode, before and after "&Si" has given every
// box the fixed white, and with the exact boxes green: each entry reads on its box.
void TestFrmJocColourScheme::everyEntryReadsOnItsBoxInADarkScheme_data() {
    QTest::addColumn<bool>("easy");
    QTest::addColumn<bool>("afterSi");
    QTest::newRow("the first game, hard") << false << false;
    QTest::newRow("the first game, easy, green boxes") << true << false;
    QTest::newRow("after Si, white boxes, hard") << false << true;
    QTest::newRow("after Si, white and green boxes, easy") << true << true;
}

void TestFrmJocColourScheme::everyEntryReadsOnItsBoxInADarkScheme() {
    QFETCH(bool, easy);
    QFETCH(bool, afterSi);
    QApplication::setPalette(darkScheme());
    GameSession s;
    QVERIFY(s.active);
    s.choose(easy ? "MNUFACIL" : "MNUDIFICIL");
    if (afterSi) {
        winAtOnce(s);
        s.click("Cmdyes");
        QCOMPARE(s.box(1, 3)->palette().color(QPalette::Disabled, QPalette::Base),
                 QColor(Qt::white));
    }
    s.startGame("1234");
    GameSession::type(QStringLiteral("1567")); // exact at the leftmost box
    GameSession::type(QStringLiteral("52"));   // row 2's two leftmost entries, not yet scored
    QCOMPARE(s.box(1, 3)->palette().color(QPalette::Disabled, QPalette::Base) == QColor(0, 255, 0),
             easy);
    for (int i = 0; i < 4; ++i)
        checkLegible(s.box(1, i));
    checkLegible(s.box(2, 3));
    checkLegible(s.box(2, 2));
}

// In a light scheme the fixed white and green boxes draw their entries in the scheme's
// own black text, in every state: nothing there changes.
void TestFrmJocColourScheme::aLightSchemeKeepsItsOwnBlackTextOnTheFixedBackgrounds() {
    QApplication::setPalette(lightScheme_);
    QCOMPARE(lightScheme_.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    GameSession s;
    QVERIFY(s.active);
    s.choose("MNUFACIL");
    winAtOnce(s);
    s.click("Cmdyes");
    s.startGame("1234");
    GameSession::type(QStringLiteral("1567"));
    for (int i = 0; i < 4; ++i) {
        const QPalette& palette = s.box(1, i)->palette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(palette.color(group, QPalette::Text),
                     lightScheme_.color(QPalette::Active, QPalette::Text));
    }
    checkLegible(s.box(1, 3));
}

QTEST_MAIN(TestFrmJocColourScheme)
#include "test_frmjoc_colour_scheme.moc"
