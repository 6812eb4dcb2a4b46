/*
 * Provides the benchmarks' silent services and a driver that plays the game window through its
 * named controls. QuietServices hands the game a source factory whose every source replays the
 * values scripted for one fixed code, cycling, so every game draws the same code. GameDriver looks
 * up its INICI JOC and Si buttons, then shows the window and waits for it to be exposed. Its
 * start, typeRow and again methods each send synthetic input and then settle, so that the handler
 * and its repaint are both done before the next step.
 */
#include "bench/game/game_driver.h"

#include "tests/support/scripted_source.h"
#include "ui/game/frmjoc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Draws the same code for every game, for as many games as are played.
class RepeatingSource final : public quilovanta::UniformSource {
public:
    explicit RepeatingSource(std::string_view code)
        : values_(quilovanta::testing::ScriptedSource::valuesFor(code)) {}
    // Hands out the scripted values in order and wraps with the modulo: with four values, the
    // fifth call returns values_[0] again.
    double next() override {
        const double value = values_[next_];
        next_ = (next_ + 1) % values_.size();
        return value;
    }

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

} // namespace

// The code is copied into a std::string inside the lambda, because the string_view need not
// outlive this constructor; each call builds a new source that starts at the first value.
QuietServices::QuietServices(std::string_view code)
    : services_{end_, messages_, help_,
                [code = std::string(code)]() -> std::unique_ptr<quilovanta::UniformSource> {
                    return std::make_unique<RepeatingSource>(code);
                }} {}

// Both buttons are found in the initializer list, before show(), so a missing button throws before
// the window ever appears.
GameDriver::GameDriver(FrmJoc& window)
    : window_(window), start_(button("Cmdinici")), yes_(button("Cmdyes")) {
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_))
        throw std::runtime_error("the game window was never exposed");
}

QPushButton* GameDriver::button(const char* name) const {
    auto* found = window_.findChild<QPushButton*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("the game window has no button ") + name);
    return found;
}

QLineEdit* GameDriver::box(int row, int index) const {
    // Row 2, index 3 gives "Txtjugada2(3)".
    const QString name = QStringLiteral("Txtjugada%1(%2)").arg(row).arg(index);
    auto* found = window_.findChild<QLineEdit*>(name);
    if (!found)
        throw std::runtime_error("the game window has no box " + name.toStdString());
    return found;
}

// Posted events such as update requests are delivered first; processEvents then handles whatever
// else is pending, including input from the display.
void GameDriver::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool GameDriver::waitExposed(QWidget* widget, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // wakes the wait up now and then, so that the deadline is seen
    tick.start(50);
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed())) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // This blocks until some event arrives; the 50 ms timer guarantees one, so the deadline is
        // checked at least about every 50 ms even when the window system is silent.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void GameDriver::start() {
    QTest::mouseClick(start_, Qt::LeftButton);
    settle();
}

void GameDriver::again() {
    // Si is only visible while the end-of-game panel is showing, so calling this mid-game throws.
    if (!yes_->isVisible())
        throw std::runtime_error("the end-of-game panel is not showing");
    QTest::mouseClick(yes_, Qt::LeftButton);
    settle();
}

void GameDriver::typeRow(int row, std::string_view guess, bool ends, const Around& around) {
    // Entry runs from the leftmost box, index 3, to the rightmost, index 0.
    for (int index = 3; index >= 0; --index) {
        QLineEdit* target = box(row, index);
        if (!target->isEnabled())
            throw std::runtime_error("box " + target->objectName().toStdString() +
                                     " is not open for typing");
        // Index 3 takes guess[0] and index 0 takes guess[3], so guess needs at least four
        // characters.
        const char ch = guess[static_cast<std::size_t>(3 - index)];
        // Only the row's last box, index 0, scores the row or ends the game.
        const Key kind = index > 0 ? Key::Plain : (ends ? Key::End : Key::Score);
        // The keystroke is wrapped so that `around` chooses when it runs; target and ch are
        // captured by value.
        around(kind, [target, ch] { QTest::keyClick(target, ch); });
        settle();
    }
}

} // namespace bench
