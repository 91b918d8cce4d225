#include "game_state/mine_placement.h"

namespace zandvonk {

int32_t SafeCornerCell(const TBoard& board) {
    int32_t s = 0;
    for (int32_t i = 1; i <= CellCount; ++i) {
        if (board.Adjacent[i][BorderTop] == 1 && board.Adjacent[i][BorderLeft] == 1 &&
            (s == 0 || board.Points[i].X < board.Points[s].X)) {
            s = i;
        }
    }
    return s;
}

int32_t PlaceMines(GameState& state, RandomSource& random) {
    PlaceMinesAroundStart(state, random);
    return MineCount;
}

int32_t PlaceMinesAroundStart(GameState& state, RandomSource& random) {
    // 1. The safe cell in the top-left corner.
    int32_t s = SafeCornerCell(state.GameBoard);
    // 2. No corner cell: any cell will do.
    if (s == 0) {
        s = 1 + random.Random(CellCount);
    }
    // 3. Occupy s so no mine lands on it.
    state.Mined.Fill(false);
    state.Mined[s] = true;
    // 4. Ten mines on distinct cells.
    for (int32_t m = 0; m < MineCount; ++m) {
        int32_t r = 0;
        do {
            r = 1 + random.Random(CellCount);
        } while (state.Mined[r]);
        state.Mined[r] = true;
    }
    // 5. Free s again.
    state.Mined[s] = false;
    return s;
}

}  // namespace zandvonk
