#pragma once

#include "core/scoring.h"
#include "core/secret_code.h"
#include "core/state.h"

namespace quilovanta {

// One game played against the rules alone, with no window: the rows of the game are
// scored in turn, and the finished game is added to the tallies of `state`. The
// settings are read from `state` when the game starts.
class Game {
public:
    Game(GameState& state, Code secret);

    struct RowResult {
        Score score;
        Outcome outcome = Outcome::continua;
    };

    // Scores the current row and moves on to the next one. Only valid while !over().
    RowResult play(const CodeView& guess);

    const Code& secret() const { return secret_; }
    int rows() const { return rows_; }
    // The row that the next guess goes to, 1-based.
    int currentRow() const { return currentRow_; }
    bool over() const { return over_; }

private:
    GameState& state_;
    Code secret_;
    int rows_;
    int currentRow_ = 1;
    bool over_ = false;
};

} // namespace quilovanta
