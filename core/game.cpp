#include "core/game.h"

#include <stdexcept>
#include <utility>

namespace quilovanta {

Game::Game(GameState& state, Code secret)
    : state_(state), secret_(std::move(secret)), rows_(state.jugades) {}

Game::RowResult Game::play(const CodeView& guess) {
    if (over_)
        throw std::logic_error("Game::play after the game is over");
    RowResult result;
    result.score = puntuaJugada(viewOf(secret_), guess);
    state_.morts = result.score.morts;
    state_.ferits = result.score.ferits;
    result.outcome = resultatJugada(result.score.morts, currentRow_ >= rows_);
    recordOutcome(state_, result.outcome);
    if (result.outcome == Outcome::continua)
        ++currentRow_;
    else
        over_ = true;
    return result;
}

} // namespace quilovanta
