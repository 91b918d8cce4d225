#include "game/game.h"

// Keyboard play: a focus cell moved by the arrows, and keys that act on it
// by running the mouse protocol's own steps, so that a key and the mouse
// gesture it stands for leave the same game and make the same screen calls.
// The first key shows the ring; the mouse protocol takes it away again.

namespace zandvonk {

// Not before the first game, nor in a pause, whose hidden field takes no key
// (P and Pause, the menu's, end it).
bool Game::KeysReachField() const {
    return focusCell_ != 0 && !paused_;
}

void Game::SetFocus(int32_t cell, bool ringShown) {
    if (cell == focusCell_ && ringShown == focusRingShown_) {
        return;
    }
    focusCell_ = cell;
    focusRingShown_ = ringShown;
    view_.FocusChanged(cell, ringShown);
}

void Game::SetFocusCell(int32_t cell) {
    // A cell named from outside the game, as by assistive technology, may be
    // no cell at all; such a call (here and below) does nothing.
    if (!KeysReachField() || !IsCell(cell)) {
        return;
    }
    SetFocus(cell, focusRingShown_);
}

void Game::HideFocusRing() {
    SetFocus(focusCell_, false);
}

void Game::ArrowKey(Arrow arrow, const CellArray<TFieldPoint>& LabelPoints) {
    if (!KeysReachField()) {
        return;
    }
    if (!focusMoves_) {
        focusMoves_ = ComputeFocusMoves(state_.GameBoard, LabelPoints);
    }
    SetFocus(focusMoves_->Move(focusCell_, arrow), true);
}

void Game::HomeKey() {
    if (!KeysReachField()) {
        return;
    }
    SetFocus(startCell_, true);
}

void Game::OpenKey() {
    OpenByKey(focusCell_);
}

void Game::MarkKey() {
    MarkByKey(focusCell_);
}

void Game::OpenByKey(int32_t cell) {
    if (!KeysReachField() || !IsCell(cell)) {
        return;
    }
    SetFocus(cell, true);
    GameState& s = state_;
    // An opened cell gets both buttons: the right press alone would only
    // mark, which an opened cell ignores, so the gesture is one press with
    // both held and the two releases. Any other cell gets the left button.
    const bool both = s.CellState[cell] == TCellState::csOpened;
    if (!s.GameOver) {
        s.HotCell = 0;
        PressCell({.Left = true, .Right = both}, cell);
    }
    for (int release = both ? 2 : 1; release > 0; --release) {
        if (!s.GameWon) {
            view_.ShowFace(Face::Normal);
        }
        ReleaseOnField();
    }
}

void Game::MarkByKey(int32_t cell) {
    if (!KeysReachField() || !IsCell(cell)) {
        return;
    }
    SetFocus(cell, true);
    if (state_.GameOver) {
        return;
    }
    state_.HotCell = 0;
    PressCell({.Right = true}, cell);
}

}  // namespace zandvonk
