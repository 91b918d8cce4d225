#pragma once

#include <array>
#include <cstdint>
#include <span>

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
    std::array<CellSet, CellCount + 1> MinedSomewhere;  // mined in some placement of k mines
    std::array<CellSet, CellCount + 1> SafeSomewhere;   // free in some placement of k mines
};

// Enumerates every placement of at most maxMines mines on `cells` that meets
// every constraint; each constraint's cells lie within `cells`, and every cell
// is in at least one constraint.
void SearchComponent(CellSet cells, std::span<const CountConstraint> constraints, int32_t maxMines,
                     MineCountTable& table);

}  // namespace zandvonk
