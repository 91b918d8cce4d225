#include "game/game.h"
#include "game/mine_placement.h"
#include "generator/take_board.h"

namespace zandvonk {

void Game::NewGame() {
    // 1. The face button pops up with the normal face.
    view_.RaiseFaceButton();
    // 2. Hourglass while a board may have to be awaited.
    view_.SetBusyCursor(true);
    // 3. Take a ready board; window events, a new game among them, run meanwhile.
    if (!TakeBoard(
            ring_, [this] { view_.ProcessPendingEvents(); }, state_.GameBoard)) {
        // The generator is gone and no board is left: keep the old game.
        view_.SetBusyCursor(false);
        return;
    }
    // 4. Where the numbers and icons go.
    view_.ComputeLabelPoints();
    // 5. Everything covered.
    state_.CellState.Fill(csCovered);
    // 6. A clean field with its outlines.
    view_.ClearBoardBitmap();
    view_.DrawBorders();
    // 7. The board is in; normal cursor.
    view_.SetBusyCursor(false);
    // 8. Mines.
    state_.MinesPlaced = PlaceMines();
    // 9. Counters.
    state_.MinesUnflagged = state_.MinesPlaced;
    state_.SafeLeft = CellCount - state_.MinesPlaced;
    state_.FalseFlags = 0;
    // 10. The mine counter.
    view_.DrawCounter(Counter::Mines, state_.MinesUnflagged);
    // 11. Nothing pressed; show the field.
    state_.HotCell = 0;
    view_.DrawBoard(0);
    // 12. The clock waits for the first press in the field.
    state_.ClockRunning = false;
    state_.Seconds = 0;
    view_.DrawCounter(Counter::Clock, 0);
    // 13. Play.
    state_.GameOver = false;
    state_.GameWon = false;
}

int32_t Game::PlaceMines() {
    return zandvonk::PlaceMines(state_, random_);
}

}  // namespace zandvonk
