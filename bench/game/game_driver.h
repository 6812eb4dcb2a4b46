#pragma once

// Plays the game window from code, as a player would with the keyboard and the mouse,
// finding its controls by their object names.

#include "core/random.h"
#include "ui/os/services.h"

#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class FrmJoc;
class QLineEdit;
class QPushButton;
class QWidget;

namespace bench {

// Services that do nothing visible: the benchmarks never end the program from a
// window, show a message box or open the help.
class QuietServices {
public:
    // Every game's secret code is `code`, leftmost digit first.
    explicit QuietServices(std::string_view code);
    quilovanta::Services& get() { return services_; }

private:
    struct End final : quilovanta::ProgramEnd {
        void endNow() override {}
    };
    struct Messages final : quilovanta::MessageBoxService {
        void showInformation(QWidget*, const QString&, const QString&) override {}
    };
    struct Help final : quilovanta::HelpViewer {
        bool showContents(QWidget*, const QString&) override { return false; }
    };
    End end_;
    Messages messages_;
    Help help_;
    quilovanta::Services services_;
};

// What kind of keystroke a character typed into a guess row is.
enum class Key {
    Plain, // fills a box and opens the next one of the row
    Score, // fills the row's last box: scores it and opens the next row
    End,   // fills the row's last box: scores it and ends the game (panel shown)
};

class GameDriver {
public:
    // Shows `window`, waits until it is on screen, and drives it from then on. Throws
    // when the window is never exposed.
    explicit GameDriver(FrmJoc& window);

    // Clicks INICI JOC and lets the window repaint.
    void start();
    // Types `guess` (leftmost character first) into row `row`, 1-based; `ends` says
    // whether the row ends the game. `around` is called for each character with its
    // kind and the key press to run, so that a caller can time or count it: the press
    // runs the handler, and settle() after it the repaint. Whatever the caller does,
    // the driver settles before the next character.
    using Press = std::function<void()>;
    using Around = std::function<void(Key, const Press&)>;
    void typeRow(int row, std::string_view guess, bool ends, const Around& around);
    // Clicks Si on the end-of-game panel and lets the window repaint.
    void again();

    // Handles every pending event: posted update requests (the repaint and its flush
    // to the window system) and input from the display.
    static void settle();
    // Waits until `widget`'s window is exposed, on the events themselves: unlike
    // QTest::qWaitForWindowExposed, which sleeps 10 ms between looks, the wait ends when
    // the window is. False when it is not within `timeoutMs`.
    static bool waitExposed(QWidget* widget, int timeoutMs = 10000);

private:
    QLineEdit* box(int row, int index) const;
    QPushButton* button(const char* name) const;

    FrmJoc& window_;
    QPushButton* start_;
    QPushButton* yes_;
};

} // namespace bench
