#pragma once

// What the game window should show after each thing a player does, worked out from the
// rules alone: a reference the randomized walk compares the real window with.

#include "core/state.h"

#include <QString>
#include <array>

namespace modeltest {

// The window's state as the player meets it.
enum class Phase { waiting, playing, over };

// The controls that can hold the keyboard focus, numbered in the window's focus order:
// the start button, the two tally boxes, the code boxes Txtnum(0..3), the guess boxes
// row by row (each from index 0 to 3), then "&Solució", "&Si" and "&No".
namespace control {
inline constexpr int cmdinici = 0;
inline constexpr int txtguanyades = 1;
inline constexpr int txtperdudes = 2;
constexpr int txtnum(int index) {
    return 3 + index;
}
constexpr int guessBox(int row, int index) {
    return 7 + (row - 1) * 4 + index;
}
inline constexpr int cmdSolucio = 47;
inline constexpr int cmdyes = 48;
inline constexpr int cmdno = 49;
inline constexpr int count = 50;

constexpr bool isGuessBox(int c) {
    return c >= guessBox(1, 0) && c <= guessBox(10, 3);
}
constexpr int rowOf(int c) {
    return (c - guessBox(1, 0)) / 4 + 1;
}
constexpr int indexOf(int c) {
    return (c - guessBox(1, 0)) % 4;
}
constexpr bool isButton(int c) {
    return c == cmdinici || c == cmdSolucio || c == cmdyes || c == cmdno;
}
// The tally boxes and the code boxes: the player edits them freely, nothing handles them.
constexpr bool isFreeBox(int c) {
    return c >= txtguanyades && c <= txtnum(3);
}
} // namespace control

// The menu items a player can choose, in menu order.
namespace item {
inline constexpr int end = 0;
constexpr int numero(int rows) {
    return rows; // 1 to 10
}
constexpr int genera(int index) {
    return 10 + index; // 1 Manual, 2 Automatic
}
inline constexpr int dificil = 13;
inline constexpr int facil = 14;
inline constexpr int instruccions = 15;
inline constexpr int referent = 16;
inline constexpr int count = 17;
} // namespace item

enum class BoxColour { original, green, white };

// A text box the player edits freely. The cursor is always at the end of the text in
// the walk; a box reached with Tab has its whole text selected, so typing replaces it.
struct FreeBox {
    QString text;
    bool allSelected = false;
};

// What the window has asked of its services, in total.
struct ServiceCalls {
    int messages = 0;
    QString lastMessage;
    int helpRequests = 0;
    bool programEnded = false;
    bool windowClosed = false; // "Referent a..." closed it in favour of the About window
};

class WindowModel {
public:
    // Controls.
    bool visible(int control) const;
    bool enabled(int control) const;
    bool canHoldFocus(int control) const { return visible(control) && enabled(control); }
    // The control that Tab (forward) or Shift+Tab reaches from `from`.
    int nextInFocusOrder(int from, bool forward) const;
    bool itemEnabled(int menuItem) const;
    // Whether the item bears the check mark: the settings' items that the fields name.
    bool itemChecked(int menuItem) const;
    bool settingsEnabled() const { return phase == Phase::waiting; }

    // The player's actions. Each takes the window from one state to the next.
    // `code` is the code that a game started by the action draws, leftmost digit first.
    void typeKey(const QString& text, const QString& code); // one key press with this text
    void pressReturn(const QString& code);
    void pressEnd();
    void pressBackspace();
    void pressDelete();
    void selectAll();                  // Ctrl+A
    void compose(const QString& text); // an input method commits `text`
    void tab(bool forward);
    void paste(const QString& text);
    void click(int button, const QString& code);
    void clickInto(int box);
    void choose(int menuItem);

    // State.
    quilovanta::GameState fields;
    Phase phase = Phase::waiting;
    bool started = false; // since the first game: code boxes locked, reminder shown
    int rowNumbersShown = 0;
    int gameRows = 0; // rows of the game in play or just finished
    int openRow = 0;
    int openIndex = 0;
    std::array<std::array<QString, 4>, 10> guess;
    std::array<std::array<bool, 4>, 10> boxEnabled = allBoxes(true);
    std::array<std::array<BoxColour, 4>, 10> colour{};
    std::array<QString, 10> mortsText;
    std::array<QString, 10> feritsText;
    QString verdict;
    std::array<FreeBox, 2> tally;   // guanyades, perdudes
    std::array<FreeBox, 4> codeBox; // Txtnum(0..3)
    int focus = control::cmdinici;
    ServiceCalls calls;
    int gamesWon = 0;
    int gamesLost = 0;

private:
    static std::array<std::array<bool, 4>, 10> allBoxes(bool value);
    FreeBox* freeBox(int control);
    void setFocus(int control, bool byTab);
    void passFocusOn(int control);
    void activate(int button, const QString& code);
    void start(const QString& code);
    void enter(const QString& text);
    void score();
    void finish(bool won);
    void reset();
};

} // namespace modeltest
