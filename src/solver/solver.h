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
    // Some group of cells needed more than SearchWorkBound steps to
    // enumerate, and its counts were left out: its cells are not certain by them.
    bool Bounded = false;
    int32_t SearchWork = 0;  // steps of the enumeration, at most SearchWorkBound
};

// The steps of enumeration one call may do over all its groups (a step is a
// search node or one count it checks, some 4 to 7 ns): a few milliseconds
// at the most, about 2 ms for the slowest hostile positions in
// bench/solver_bench.cpp. The hardest of 384,000 positions played on 300
// generated boards took some 15,000.
inline constexpr int32_t SearchWorkBound = 300000;

// The covered cells of `position` that are certainly safe and certainly
// mined, knowing the board's adjacency, every count shown and that exactly
// `mines` mines (0..42) lie on the covered cells. Exact within the bound: a
// cell is reported if and only if all agreeing placements say the same of it
// (beyond the bound, only if). When no placement agrees, Consistent is false
// and both sets are empty.
//
// Keeps no state between calls, so it may run on any thread, and is meant
// to be called many times per new game (bench/solver_bench.cpp). It
// allocates only for a group of a dozen or more cells that counts tie
// together: a table of explored states, for the length of the call.
SolveResult SolvePosition(const NeighbourSets& neighbours, const VisiblePosition& position,
                          int32_t mines = MineCount);

}  // namespace zandvonk
