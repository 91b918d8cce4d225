#pragma once

#include <cstdint>
#include <span>

#include "model/range_array.h"
#include "solver/cell_set.h"

// The pieces of SolvePosition: one count reduced to its undecided cells, and
// the enumeration of one group of cells that the counts tie together.

namespace zandvonk {

// Exactly Need mines among Cells.
struct CountConstraint {
    CellSet Cells = 0;
    int32_t Need = 0;
};

// The placements of one group, by the number of mines k they hold. Entries
// 0..maxMines are filled by SearchComponent, the others are left unset.
struct MineCountTable {
    uint64_t Feasible;  // bit k: some placement holds exactly k mines
    IndexArray<CellSet, CellCount + 1> MinedSomewhere;  // mined in some placement of k mines
    IndexArray<CellSet, CellCount + 1> SafeSomewhere;   // free in some placement of k mines
};

// Enumerates every placement of at most maxMines mines on `cells` that meets
// every constraint; each constraint's cells lie within `cells`, and every cell
// is in at least one constraint. It does at most workLeft steps of work (a
// node of the search, and each count the node checks) and takes off those it
// does. True: the search ended within them and the table is filled. False:
// it was cut off when they were spent, and the table means nothing.
bool SearchComponent(CellSet cells, std::span<const CountConstraint> constraints, int32_t maxMines,
                     int32_t& workLeft, MineCountTable& table);

}  // namespace zandvonk
