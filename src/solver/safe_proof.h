#pragma once

#include <cstdint>

#include "model/constants.h"
#include "solver/cell_set.h"
#include "solver/visible_position.h"

namespace zandvonk {

// A covered cell that is certainly safe, with the numbers that show it, for
// a hint a player can check for himself.
struct SafeProof {
    int32_t Cell = 0;    // 0: no covered cell is certainly safe
    CellSet Counts = 0;  // the opened cells whose numbers prove it; none: the rules do
    // The numbers prove it only together with the total number of mines.
    bool UsesMineTotal = false;
};

// The certainly safe cell with the shortest proof: the fewest opened cells
// whose numbers alone leave it free of mines in every placement that meets
// them, ties to the lowest cell. Proofs of up to three numbers are searched
// first; a cell that needs more is proved by every number of its group, and
// one that needs the total of mines by every number shown. A covered cell of
// knownSafe, which the rules keep free (the start cell), comes before all.
SafeProof FindSafeCell(const NeighbourSets& neighbours, const VisiblePosition& position,
                       int32_t mines = MineCount, CellSet knownSafe = 0);

}  // namespace zandvonk
