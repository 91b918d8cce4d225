#pragma once

#include <cstdint>
#include <vector>

#include "game/game.h"
#include "support/grid_board.h"

namespace zandvonk::test_support {

// The tall grid's mines that the mouse and keyboard tests play with. Cell 1
// has count 0; cells 2 and 8 have count 1 (through mines 3 and 9).
inline const std::vector<int32_t> GridMines = {3, 9, 16, 17, 22, 28, 33, 36, 38, 41};

// The buttons held at a mouse event, by name.
namespace held {
inline constexpr MouseButtons None{};
inline constexpr MouseButtons Left{true, false, false};
inline constexpr MouseButtons Right{false, true, false};
inline constexpr MouseButtons Middle{false, false, true};
inline constexpr MouseButtons Both{true, true, false};
}  // namespace held

// The grid's label points sit on its seeds.
inline CellArray<TFieldPoint> GridLabels() {
    const TMinefield board = TallGrid.Board();
    CellArray<TFieldPoint> labels;
    for (int32_t c = 1; c <= CellCount; ++c) {
        labels[c] = board.Points[c];
    }
    return labels;
}

}  // namespace zandvonk::test_support
