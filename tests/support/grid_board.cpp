/*
 * Builds a minefield of plain rectangles. Board takes each cell's edges from Left and Top, using
 * the next column and row for the far sides, so adjoining cells share exactly the same
 * coordinates. It records neighbours and borders through Link.
 */
#include "support/grid_board.h"

#include <cassert>

namespace zandvonk::test_support {

double Grid::Left(int column) const {
    // Whole-unit widths need not fill the field: 7 columns of 80 end at 560, so the right border
    // is given as 564 itself.
    return column == Columns ? FieldWidth : (FieldWidth / Columns) * column;
}

double Grid::Top(int row) const {
    return row == Rows ? 0 : FieldHeight - (FieldHeight / Rows) * row;
}

TMinefield Grid::Board() const {
    assert(Columns * Rows == CellCount);
    TMinefield board;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const int c = Cell(column, row);
            const double left = Left(column);
            const double right = Left(column + 1);
            const double top = Top(row);
            const double bottom = Top(row + 1);
            board.VertexCounts[c] = 4;
            board.Polygons[c][0] = {left, bottom};
            board.Polygons[c][1] = {right, bottom};
            board.Polygons[c][2] = {right, top};
            board.Polygons[c][3] = {left, top};
            board.Points[c] = {(left + right) / 2, (top + bottom) / 2};
            // Looking left and up is enough: Link writes both directions, so the right and lower
            // neighbours add themselves on their turn.
            if (column > 0) {
                Link(board, c, Cell(column - 1, row));
            }
            if (row > 0) {
                Link(board, c, Cell(column, row - 1));
            }
            if (row == 0) {
                Link(board, c, BorderTop);
            }
            if (column == 0) {
                Link(board, c, BorderLeft);
            }
            if (row == Rows - 1) {
                Link(board, c, BorderBottom);
            }
            if (column == Columns - 1) {
                Link(board, c, BorderRight);
            }
        }
    }
    board.Ready = 1;
    return board;
}

void Link(TBoard& board, SiteIndex a, SiteIndex b) {
    board.Adjacent[a][b] = 1;
    board.Adjacent[b][a] = 1;
}

}  // namespace zandvonk::test_support
