#pragma once

#include <cstdint>

#include "model/constants.h"
#include "model/field_point.h"
#include "model/range_array.h"
#include "model/site_index.h"

namespace zandvonk {

template <typename T>
using SiteArray = RangeArray<T, FirstSite, LastSite>;  // -3..42
template <typename T>
using CellArray = RangeArray<T, 1, CellCount>;  // 1..42

// Whether c names a cell; 0 (no cell) and the borders' numbers do not.
constexpr bool IsCell(int32_t c) {
    return CellArray<bool>::Contains(c);
}

using TPolygon = RangeArray<TFieldPoint, 0, MaxVertices - 1>;  // vertices 0..45

// TBoard, TMinefield and the other T-prefixed types follow the original
// design's type names; new code uses ordinary names (ModeRecord, GameState).
// What a game needs of a board: seeds, cell outlines and adjacency. The
// running game's copy (GameBoard) is exactly this.
struct TBoard {
    SiteArray<TFieldPoint> Points;  // 1..42 seeds; -3..0 scratch mirror images
    CellArray<TPolygon> Polygons;   // counter-clockwise, VertexCounts[c] used
    CellArray<int32_t> VertexCounts;
    SiteArray<SiteArray<int32_t>> Adjacent;  // Adjacent[i][j] == 1: sites i, j share an edge

    friend bool operator==(const TBoard&, const TBoard&) = default;
};

// One board as it sits in the generator, in a ring slot and in the store
// file: the board plus its Ready byte (any non-zero value counts as ready).
struct TMinefield : TBoard {
    uint8_t Ready = 0;

    friend bool operator==(const TMinefield&, const TMinefield&) = default;
};

}  // namespace zandvonk
