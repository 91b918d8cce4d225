#include "game/game.h"

// The help for a player who wants to get better, and the same board once
// more. Each reads the game as the player sees it; none changes the ring.

namespace zandvonk {

namespace {

bool Running(const GameState& s) {
    return !s.GameOver;
}

}  // namespace

Hint Game::ShowHint() {
    // The hidden field of a pause shows nothing, not even a hint.
    if (paused_) {
        return {.What = Hint::Kind::Paused};
    }
    if (dealing_) {
        return {};
    }
    const Hint hint = FindHint(state_, startCell_);
    if (hint.What != Hint::Kind::Safe && hint.What != Hint::Kind::Guess) {
        return hint;
    }
    assisted_ = true;
    SetFocus(hint.Cell, true);
    return hint;
}

void Game::SetOddsShown(bool shown) {
    oddsShown_ = shown;
    if (shown && Running(state_)) {
        assisted_ = true;
    }
}

std::optional<CellArray<int32_t>> Game::Odds() const {
    return OddsPercent(state_, startCell_);
}

GameReview Game::LookBack() {
    // Whether the game needs a guess, asked while it runs, is help too.
    if (Running(state_)) {
        assisted_ = true;
    }
    return ReviewGame(state_.GameBoard, state_.Mined, startCell_, moves_);
}

void Game::RepeatBoard() {
    if (dealing_ || startCell_ == 0) {
        return;
    }
    // The mines and the start cell stay as they are; only the field is new.
    SetUpBoard(gameMode_, state_.GameBoard, true, [] {});
}

}  // namespace zandvonk
