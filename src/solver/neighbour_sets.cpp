/*
 * Packs each row of the board's adjacency matrix into one word, so the solver can mask neighbours
 * instead of rescanning rows.
 */
#include "solver/cell_set.h"

namespace zandvonk {

NeighbourSets MakeNeighbourSets(const TBoard& board) {
    NeighbourSets neighbours;
    for (int32_t i = 1; i <= CellCount; ++i) {
        CellSet set = 0;
        for (int32_t j = 1; j <= CellCount; ++j) {
            if (board.Adjacent[i][j] == 1) {
                set |= CellBit(j);
            }
        }
        neighbours[i] = set;
    }
    return neighbours;
}

}  // namespace zandvonk
