#pragma once

#include <bit>
#include <cstdint>

#include "model/board.h"

namespace zandvonk {

// A set of cells in one word: cell c (1..42) is bit c - 1. Every cell index
// conversion goes through CellBit and LowestCell.
using CellSet = uint64_t;

inline constexpr CellSet AllCells = (CellSet{1} << CellCount) - 1;

inline constexpr CellSet CellBit(int32_t c) {
    return CellSet{1} << (c - 1);
}
inline constexpr bool HasCell(CellSet set, int32_t c) {
    return (set & CellBit(c)) != 0;
}
inline constexpr int32_t CellsIn(CellSet set) {
    return std::popcount(set);
}
// The lowest-numbered cell of a non-empty set.
inline constexpr int32_t LowestCell(CellSet set) {
    return std::countr_zero(set) + 1;
}

// The cells whose entry is true, such as the mined cells of a game.
inline CellSet CellsWhere(const CellArray<bool>& flags) {
    CellSet set = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        set |= flags[c] ? CellBit(c) : 0;
    }
    return set;
}

// For each cell, the cells it shares an edge with; borders are left out.
using NeighbourSets = CellArray<CellSet>;

// Read once per board: Adjacent[i][j] == 1 for cells i, j in 1..42.
NeighbourSets MakeNeighbourSets(const TBoard& board);

}  // namespace zandvonk
