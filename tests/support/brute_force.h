#pragma once

#include <cstdint>

#include "solver/solver.h"

namespace zandvonk::test_support {

// The certain cells of a position found the slow, obvious way, for checking
// the solver: every set of at most `mines` covered cells next to a count is
// tried against every count, skipping only the sets that already put more
// mines next to some count than it shows. The covered cells that
// touch no count are interchangeable, so a set of k mines that meets every
// count agrees with the position exactly when the rest, mines - k, fits on
// them; it then has placements with each of them mined (when mines - k > 0)
// and with each of them free (when mines - k is below their number).
SolveResult BruteForceSolve(const NeighbourSets& neighbours, const VisiblePosition& position,
                            int32_t mines);

// Covered cells next to an opened cell: the cells the brute force tries.
CellSet Frontier(const NeighbourSets& neighbours, const VisiblePosition& position);

}  // namespace zandvonk::test_support
