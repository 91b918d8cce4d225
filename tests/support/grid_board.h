#pragma once

#include <cstdint>

#include "model/board.h"

namespace zandvonk::test_support {

// A regular board of Columns x Rows rectangular cells that fill the field,
// for tests that want cells whose shape, neighbours and numbers they can
// tell at a glance. Columns * Rows must be 42.
//
// - Cell (column, row) is number 1 + row * Columns + column: row 0 is the top
//   row, column 0 the left column.
// - Columns are 564 / Columns whole units wide, rows 365 / Rows whole units
//   high; the last column and the bottom row take what is left over.
// - Each polygon is its rectangle, counter-clockwise from the bottom-left
//   corner; the seed sits in the middle, so the label point does too.
// - Neighbours are the cells across an edge and the borders a cell touches;
//   only cell (0, 0) touches both the top and the left border.
// - The scratch points -3..0 stay at 0, Ready is 1.
struct Grid {
    int Columns;
    int Rows;

    int Cell(int column, int row) const { return 1 + row * Columns + column; }
    // The left edge of a column; Left(Columns) is the right border.
    double Left(int column) const;
    // The top edge of a row, field y upwards; Top(Rows) is the bottom border.
    double Top(int row) const;
    TMinefield Board() const;
};

// Six columns of 94 and seven rows of 52 (the bottom one 53).
inline constexpr Grid TallGrid{6, 7};
// Seven columns of 80 (the last one 84) and six rows of 60 (the bottom one 65).
inline constexpr Grid WideGrid{7, 6};

// Makes sites a and b neighbours, both ways.
void Link(TBoard& board, SiteIndex a, SiteIndex b);

}  // namespace zandvonk::test_support
