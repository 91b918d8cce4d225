#include "game/game.h"

namespace zandvonk {

// The timer runs free; the clock counts only in a running game that has
// seen its first press and is not paused, and stops at ClockEnd.
void Game::Timer1Timer() {
    GameState& s = state_;
    if (s.ClockRunning && !s.GameOver && !paused_ && s.Seconds < ClockEnd) {
        ++s.Seconds;
        view_.DrawCounter(Counter::Clock, s.Seconds);
    }
}

}  // namespace zandvonk
