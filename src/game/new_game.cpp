#include "game/game.h"
#include "generator/take_board.h"

namespace zandvonk {

void Game::NewGame() {
    // 1. The face button pops up with the normal face.
    view_.RaiseFaceButton();
    // 2. Hourglass while a board may have to be awaited.
    view_.SetBusyCursor(true);
    // 3. Take a ready board; window events, a new game among them, run meanwhile.
    if (!TakeBoard(ring_, view_, state_.GameBoard)) {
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
    const TBoard& board = state_.GameBoard;
    // 1. The safe cell: of the cells on both the top and the left border, the
    // one with the leftmost seed; equal X keeps the lower index.
    int32_t s = 0;
    for (int32_t i = 1; i <= CellCount; ++i) {
        if (board.Adjacent[i][BorderTop] == 1 && board.Adjacent[i][BorderLeft] == 1) {
            if (s == 0) {
                s = i;
            } else if (board.Points[i].X < board.Points[s].X) {
                s = i;
            }
        }
    }
    // 2. No corner cell: any cell will do.
    if (s == 0) {
        s = 1 + random_.Random(CellCount);
    }
    // 3. Occupy s so no mine lands on it.
    state_.Mined.Fill(false);
    state_.Mined[s] = true;
    // 4. Ten mines on distinct cells.
    for (int32_t m = 0; m < MineCount; ++m) {
        int32_t r = 0;
        do {
            r = 1 + random_.Random(CellCount);
        } while (state_.Mined[r]);
        state_.Mined[r] = true;
    }
    // 5. Free s again.
    state_.Mined[s] = false;
    return MineCount;
}

}  // namespace zandvonk
