#include "tests/game/game_session.h"
#include "tests/support/colour_schemes.h"
#include "tests/support/contrast.h"
#include "ui/about/frmacercade.h"
#include "ui/forms/windows.h"

#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QtTest>

#include <map>
#include <memory>

using gametest::GameSession;
using quilovanta::testing::kLegible;

namespace {

// What a text is drawn in: its background, and the pixel of the text that stands out
// from it the most, read from a screenshot of its window.
struct Drawn {
    QColor background;
    QColor strongest;
    double contrast() const { return quilovanta::testing::contrast(strongest, background); }
};

Drawn drawnText(const QWidget* control) {
    QWidget* window = control->window();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage shot = window->grab(place).toImage();
    // The background is the colour most pixels have.
    std::map<QRgb, int> count;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++count[shot.pixel(x, y)];
    const auto most = std::max_element(count.begin(), count.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    Drawn drawn{QColor(most->first), QColor(most->first)};
    for (const auto& [rgb, n] : count)
        if (quilovanta::testing::contrast(QColor(rgb), drawn.background) > drawn.contrast())
            drawn.strongest = QColor(rgb);
    return drawn;
}

enum class Scheme { light, dark, whiteOnBlack, blackOnWhite };

// Sets the application's scheme, as a desktop's change of scheme does; open windows take
// it from the event loop.
void setScheme(const QPalette& scheme) {
    QApplication::setPalette(scheme);
    QCoreApplication::processEvents();
}

QPalette paletteOf(Scheme scheme, const QPalette& light) {
    switch (scheme) {
    case Scheme::light:
        return light;
    case Scheme::dark:
        return quilovanta::testing::darkScheme();
    case Scheme::whiteOnBlack:
        return quilovanta::testing::whiteOnBlackScheme();
    case Scheme::blackOnWhite:
        return quilovanta::testing::blackOnWhiteScheme();
    }
    return light;
}

const char* nameOf(Scheme scheme) {
    switch (scheme) {
    case Scheme::light:
        return "light";
    case Scheme::dark:
        return "dark";
    case Scheme::whiteOnBlack:
        return "white on black";
    case Scheme::blackOnWhite:
        return "black on white";
    }
    return "";
}

// The texts of the windows: the window, the control, and the colour the design gives
// it, or none for a text in the scheme's own colour.
struct Text {
    const char* window; // "game" or "about"
    const char* control;
    QColor designed;
};

const Text kTexts[] = {
    {"about", "lblTitle", QColor(0, 0, 0)},
    {"about", "lblDescription", QColor(0, 0, 0)},
    {"about", "lblDisclaimer", QColor(0, 0, 0)},
    {"game", "Lblmorts(0)", QColor(58, 110, 165)},
    {"game", "Lblferits(0)", QColor(255, 0, 0)},
    {"game", "Lblrecordatori", QColor(255, 0, 0)},
    {"game", "Label3", QColor()},
    {"game", "Label(0)", QColor()},
};

// The windows with every text of the table showing: the game window with a row scored
// (one "Morts", two "Ferits") and the reminder up, and the About window.
struct OpenWindows {
    OpenWindows() {
        game.startGame("1234");
        GameSession::type(QStringLiteral("1325"));
        about = quilovanta::showOwnWindow<frmacercade>();
    }
    ~OpenWindows() { quilovanta::destroyOpenWindows(); }
    QWidget* control(const QString& window, const QString& name) const {
        QWidget* top =
            window == QStringLiteral("game") ? static_cast<QWidget*>(game.window.get()) : about;
        return top->findChild<QWidget*>(name);
    }
    GameSession game;
    QWidget* about = nullptr;
};

QString describe(const QString& name, const Drawn& drawn) {
    return QStringLiteral("%1: %2 on %3, contrast %4")
        .arg(name, drawn.strongest.name(), drawn.background.name())
        .arg(drawn.contrast(), 0, 'f', 2);
}

// In the light scheme a text of fixed colour is drawn in exactly that colour, and one of
// the scheme's colours in the scheme's text colour; in another scheme it reads at 4.5:1,
// and a coloured text keeps its hue.
void checkText(const QWidget* control, const QColor& designed, Scheme scheme) {
    QVERIFY2(control != nullptr, "no such control");
    QVERIFY2(control->isVisible(), qPrintable(control->objectName() + " is not showing"));
    const Drawn drawn = drawnText(control);
    qInfo("%s scheme, %s", nameOf(scheme), qPrintable(describe(control->objectName(), drawn)));
    if (scheme == Scheme::light) {
        // The control is given exactly the colour, and draws in it: the smoothed edges of
        // the glyphs leave the strongest pixel within a few units of it.
        const QColor expected =
            designed.isValid() ? designed : QApplication::palette().color(QPalette::WindowText);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            QCOMPARE(control->palette().color(group, QPalette::WindowText), expected);
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
                   qAbs(a.blue() - b.blue()) <= 8;
        };
        QVERIFY2(near(drawn.strongest, expected),
                 qPrintable(describe(control->objectName(), drawn) + ", not " + expected.name()));
        return;
    }
    QVERIFY2(drawn.contrast() >= kLegible, qPrintable(describe(control->objectName(), drawn)));
    if (designed.isValid() && designed.hsvHue() >= 0)
        QVERIFY2(qAbs(drawn.strongest.hsvHue() - designed.hsvHue()) <= 3,
                 qPrintable(describe(control->objectName(), drawn) + " has lost the hue of " +
                            designed.name()));
}

void addTextRows(const QString& schemes, Scheme from, Scheme to) {
    for (const Text& text : kTexts)
        QTest::addRow("%s, %s", qPrintable(schemes), text.control)
            << QString(text.window) << QString(text.control) << text.designed
            << static_cast<int>(from) << static_cast<int>(to);
}

void addColumns() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
}

} // namespace

class TestTextColourSchemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void aTextReadsInTheSchemeItsWindowOpensIn_data();
    void aTextReadsInTheSchemeItsWindowOpensIn();
    void aTextFollowsAChangeOfSchemeWhileItsWindowIsOpen_data();
    void aTextFollowsAChangeOfSchemeWhileItsWindowIsOpen();

private:
    QPalette light_;
};

void TestTextColourSchemes::initTestCase() {
    light_ = QApplication::palette();
    // The design's light grey window with black text.
    QVERIFY(light_.color(QPalette::Window).lightness() > 200);
    QCOMPARE(light_.color(QPalette::WindowText), QColor(Qt::black));
}

void TestTextColourSchemes::cleanup() {
    QApplication::setPalette(light_);
}

void TestTextColourSchemes::aTextReadsInTheSchemeItsWindowOpensIn_data() {
    addColumns();
    for (const Scheme scheme :
         {Scheme::light, Scheme::dark, Scheme::whiteOnBlack, Scheme::blackOnWhite})
        addTextRows(nameOf(scheme), scheme, scheme);
}

void TestTextColourSchemes::aTextReadsInTheSchemeItsWindowOpensIn() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, designed);
    QFETCH(int, from);
    setScheme(paletteOf(static_cast<Scheme>(from), light_));
    OpenWindows open;
    checkText(open.control(window, control), designed, static_cast<Scheme>(from));
}

void TestTextColourSchemes::aTextFollowsAChangeOfSchemeWhileItsWindowIsOpen_data() {
    addColumns();
    addTextRows("light to dark", Scheme::light, Scheme::dark);
    addTextRows("dark to light", Scheme::dark, Scheme::light);
    addTextRows("light to white on black", Scheme::light, Scheme::whiteOnBlack);
    addTextRows("white on black to dark", Scheme::whiteOnBlack, Scheme::dark);
    addTextRows("light to black on white", Scheme::light, Scheme::blackOnWhite);
}

void TestTextColourSchemes::aTextFollowsAChangeOfSchemeWhileItsWindowIsOpen() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, designed);
    QFETCH(int, from);
    QFETCH(int, to);
    setScheme(paletteOf(static_cast<Scheme>(from), light_));
    OpenWindows open;
    checkText(open.control(window, control), designed, static_cast<Scheme>(from));
    if (QTest::currentTestFailed())
        return;
    setScheme(paletteOf(static_cast<Scheme>(to), light_));
    checkText(open.control(window, control), designed, static_cast<Scheme>(to));
}

QTEST_MAIN(TestTextColourSchemes)
#include "test_text_colour_schemes.moc"
