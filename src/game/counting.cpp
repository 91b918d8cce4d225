#include "game/game.h"

namespace zandvonk {

namespace {

bool AnyCellOpened(const GameState& s) {
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (s.CellState[c] == TCellState::csOpened) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A repeated board never goes into the statistics: its mines may be known.
void Game::CountEnd(bool won) {
    if (!repeated_) {
        view_.GameCounted({gameMode_, won, state_.Seconds});
    }
    view_.GameRunningChanged(false);
}

// A game left before its first opened cell was never really played.
void Game::CountIfLeft() {
    if (state_.GameOver || left_ || repeated_ || !AnyCellOpened(state_)) {
        return;
    }
    view_.GameCounted({gameMode_, false, state_.Seconds});
}

void Game::LeaveGame() {
    CountIfLeft();
    left_ = true;
}

}  // namespace zandvonk
