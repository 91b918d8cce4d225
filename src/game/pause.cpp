#include "game/game.h"

namespace zandvonk {

void Game::Pause() {
    if (state_.GameOver || paused_) {
        return;
    }
    // The cell the mouse holds (pressed now, or kept from the last release)
    // is let go: the picture that comes back shows nothing pressed, and a
    // press cut off by the pause opens nothing on its release.
    if (state_.HotCell > 0) {
        state_.HotCell = 0;
        view_.DrawBoard(0);
    }
    paused_ = true;
    view_.ShowPause(true);
}

void Game::Unpause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    view_.ShowPause(false);
}

}  // namespace zandvonk
