#pragma once

#include <cstdint>

#include "model/constants.h"
#include "solver/cell_set.h"
#include "solver/visible_position.h"

namespace zandvonk {

// What every placement of the mines that agrees with a position has in common.
struct SolveResult {
    bool Consistent = false;  // at least one placement agrees with the position
    CellSet Safe = 0;         // covered cells free of mines in every agreeing placement
    CellSet Mined = 0;        // covered cells mined in every agreeing placement
};

// The covered cells of `position` that are certainly safe and certainly
// mined, knowing the board's adjacency, every count shown and that exactly
// `mines` mines (0..42) lie on the covered cells. Exact: a cell is reported
// if and only if all agreeing placements say the same of it. When no
// placement agrees, Consistent is false and both sets are empty.
//
// Keeps no state between calls, so it may run on any thread, and is meant
// to be called many times per new game (bench/solver_bench.cpp). It
// allocates only for a group of a dozen or more cells that counts tie
// together: a table of explored states, for the length of the call.
SolveResult SolvePosition(const NeighbourSets& neighbours, const VisiblePosition& position,
                          int32_t mines = MineCount);

}  // namespace zandvonk
