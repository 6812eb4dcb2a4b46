#pragma once

#include "core/number.h"
#include "core/scoring.h"

#include <functional>
#include <string_view>

namespace quilovanta {

// The whole state of play that the game window keeps, in its order. The secret code
// and the board are not here: they live in the window's boxes.
struct GameState {
    Number jugades = 5;    // rows a game allows, 1 to 10
    Number modeGenera = 2; // checked "Generar nombre" item: 1 Manual, 2 Automatic
    Number morts = 0;      // counts of the row last scored
    Number ferits = 0;
    Number guanyades = 0; // games won since the window loaded
    Number perdudes = 0;  // games lost since the window loaded
    Number dificil = 1;   // 1 hard, 0 easy

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The load-time initialisation, in its order: rows, generation choice, the seeding
// of the generator (done by `seedGenerator`), the two counts, the two tallies read
// from their boxes' texts, and the difficulty.
void loadState(GameState& state, std::u16string_view wonText, std::u16string_view lostText,
               const std::function<void()>& seedGenerator);

// Adds a finished game to its tally. A tally stops at 32767 instead of wrapping:
// the window keeps showing " 32767" for as long as it stays open.
void recordOutcome(GameState& state, Outcome outcome);

} // namespace quilovanta
