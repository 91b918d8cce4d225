#pragma once

#include "model/board.h"

namespace zandvonk::testing {

// A hand-made board of 7 x 6 rectangular cells, counter-clockwise, each with
// its seed at the centre, so its label point is the centre too. Cell 1 is at
// the top left, cells are numbered by rows going down. Columns are 80 wide
// (the last 84), rows 60 high (the last 65).
inline constexpr int GridColumns = 7;
inline constexpr int GridRows = 6;

inline double GridX(int column) {
    return column == GridColumns ? 564 : 80.0 * column;
}
inline double GridY(int row) {  // the top of the row, field y upwards
    return row == GridRows ? 0 : 365 - 60.0 * row;
}
inline int GridCell(int column, int row) {
    return 1 + row * GridColumns + column;
}

inline TBoard GridBoard() {
    TBoard board{};
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            const int c = GridCell(column, row);
            const double left = GridX(column);
            const double right = GridX(column + 1);
            const double top = GridY(row);
            const double bottom = GridY(row + 1);
            board.VertexCounts[c] = 4;
            board.Polygons[c][0] = {left, bottom};
            board.Polygons[c][1] = {right, bottom};
            board.Polygons[c][2] = {right, top};
            board.Polygons[c][3] = {left, top};
            board.Points[c] = {(left + right) / 2, (top + bottom) / 2};

            auto link = [&](int other) {
                board.Adjacent[c][other] = 1;
                board.Adjacent[other][c] = 1;
            };
            if (column > 0) {
                link(GridCell(column - 1, row));
            }
            if (row > 0) {
                link(GridCell(column, row - 1));
            }
            if (row == 0) {
                link(BorderTop);
            }
            if (column == 0) {
                link(BorderLeft);
            }
            if (row == GridRows - 1) {
                link(BorderBottom);
            }
            if (column == GridColumns - 1) {
                link(BorderRight);
            }
        }
    }
    return board;
}

}  // namespace zandvonk::testing
