#include "game/game.h"

namespace zandvonk {

Game::Game(GameView& view, BoardRing& ring, RandomSource& random, GameRecords& records)
    : view_(view), ring_(ring), random_(random), records_(records) {
    // Until the first board is set up, GameOver keeps every press off the
    // field; GameState starts that way.
}

void Game::SetQuestionMarks(bool on) {
    state_.QuestionMarks = on;
    if (on) {
        return;
    }
    // Without the option no question mark may stay behind, in an ended game
    // too; redraw only when one was there.
    bool changed = false;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (state_.CellState[c] == TCellState::csQuestion) {
            state_.CellState[c] = TCellState::csCovered;
            changed = true;
        }
    }
    if (changed) {
        view_.DrawBoard(0);
    }
}

}  // namespace zandvonk
