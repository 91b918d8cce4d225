/*
 * Reduces a game to what its player sees: the opened cells and the mine count each shows.
 */
#include "solver/visible_position.h"

namespace zandvonk {

VisiblePosition ShownPosition(const NeighbourSets& neighbours, CellSet opened, CellSet mined) {
    VisiblePosition position;
    position.Opened = opened;
    for (CellSet rest = opened; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        // Neighbours {2, 3, 8} with mines {3, 8, 20} give 2.
        position.Count[c] = CellsIn(neighbours[c] & mined);
    }
    return position;
}

CellSet OpenedCells(const GameState& game) {
    CellSet opened = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        // Any other state adds no bit, so a marked cell counts as covered.
        opened |= game.CellState[c] == TCellState::csOpened ? CellBit(c) : 0;
    }
    return opened;
}

}  // namespace zandvonk
