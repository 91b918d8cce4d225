#include "game_state/game_state.h"

namespace zandvonk {

int32_t CountMinedNeighbours(const GameState& state, int32_t cell) {
    // Cells only: the border columns -3..0 of Adjacent are never mines.
    int32_t count = 0;
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (IsNeighbour(state, cell, j) && state.Mined[j]) {
            ++count;
        }
    }
    return count;
}

}  // namespace zandvonk
