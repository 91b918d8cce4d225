#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/geometry.h"

namespace zandvonk::test_support {

// The cell whose seed lies nearest P, ties to the lowest: the cell P lies in,
// by the cells' own definition.
inline int32_t NearestSeed(const TBoard& board, TFieldPoint P) {
    double best = MinSearchStart;
    int32_t cell = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        const double d = Distance(P, board.Points[c]);
        if (d < best) {
            best = d;
            cell = c;
        }
    }
    return cell;
}

}  // namespace zandvonk::test_support
