#pragma once

#include <cstdint>

#include "solver/cell_set.h"

namespace zandvonk::test_support {

// Opens c as a player's click does: a cell without mined neighbours opens
// its neighbours too, and so on through every such cell reached.
CellSet OpenWithSpreading(const NeighbourSets& neighbours, CellSet mines, CellSet opened,
                          int32_t c);

// Whether the game with `mines` (ten of them) is won by reasoning alone from
// the safe cell start, worked out the slow way and apart from the game's own
// rules and the solver: cells open by OpenWithSpreading, and each round opens
// every cell BruteForceSolve finds certainly safe, until none is left to open.
struct BruteForcePlay {
    bool Won = false;
    int32_t Rounds = 0;  // rounds that opened cells after the start cell
};
BruteForcePlay BruteForcePlayByReasoning(const NeighbourSets& neighbours, CellSet mines,
                                         int32_t start);

}  // namespace zandvonk::test_support
