#pragma once

#include <cstdint>

#include "solver/mine_odds.h"

namespace zandvonk::test_support {

// The mine odds of a position counted two slow, obvious ways, for checking
// CountMineOdds. Neither groups cells or convolves counts.

// Every set of `mines` covered cells outside knownSafe is tried against every
// count: only for positions with few covered cells (C(covered, mines) sets).
MineOdds EnumeratedOdds(const NeighbourSets& neighbours, const VisiblePosition& position,
                        int32_t mines, CellSet knownSafe = 0);

// Every set of cells next to a count that meets all of them is weighed by
// the ways the untouched covered cells outside knownSafe take the rest of
// the mines.
MineOdds FrontierOdds(const NeighbourSets& neighbours, const VisiblePosition& position,
                      int32_t mines, CellSet knownSafe = 0);

}  // namespace zandvonk::test_support
