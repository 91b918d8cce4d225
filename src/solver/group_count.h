#pragma once

#include <cstdint>
#include <span>

#include "model/constants.h"
#include "model/range_array.h"
#include "solver/cell_set.h"
#include "solver/component_search.h"

// The counting piece of the mine odds: how many ways one group of cells,
// tied together by counts, can hold each number of mines, and in how many of
// them each of its cells is mined.

namespace zandvonk {

struct GroupCount {
    int32_t MaxMines = 0;                        // entries 0..MaxMines are filled
    IndexArray<uint64_t, MineCount + 1> Ways{};  // placements of k mines
    // MinedWays[k][c]: those of them that mine cell c.
    IndexArray<CellArray<uint64_t>, MineCount + 1> MinedWays{};
};

// Counts every placement of at most maxMines (0..MineCount) mines on
// `cells` that meets every constraint; each constraint lies within `cells`.
// Takes off workLeft the steps it does; false, and the count means nothing,
// when they run out.
bool CountGroup(CellSet cells, std::span<const CountConstraint> constraints, int32_t maxMines,
                int64_t& workLeft, GroupCount& count);

}  // namespace zandvonk
