// The opening rules on their own, as something that plays without a window
// or a Game runs them: this program links the game state library alone.
#include <gtest/gtest.h>

#include "game_state/opening.h"
#include "support/grid_board.h"

namespace zandvonk::test_support {
namespace {

// The tall grid with its right column mined and the bottom row's columns 2
// to 4. Every safe cell is a zero that cell 1 reaches or a numbered cell
// beside one, except (4, 5): its neighbours are all numbered or mined.
GameState MinedGrid() {
    GameState s;
    s.GameBoard = TallGrid.Board();
    s.Mined.Fill(false);
    for (int row = 0; row < TallGrid.Rows; ++row) {
        s.Mined[TallGrid.Cell(5, row)] = true;
    }
    for (int column = 2; column <= 4; ++column) {
        s.Mined[TallGrid.Cell(column, 6)] = true;
    }
    s.CellState.Fill(TCellState::csCovered);
    s.SafeLeft = CellCount - MineCount;
    s.GameOver = false;
    return s;
}

TEST(Opening, SafeCellSpreadsAndCountsEveryCellOnce) {
    GameState s = MinedGrid();
    OpenSafeCell(s, TallGrid.Cell(0, 0));
    const int enclosed = TallGrid.Cell(4, 5);
    EXPECT_EQ(s.SafeLeft, 1);
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(s.CellState[c],
                  s.Mined[c] || c == enclosed ? TCellState::csCovered : TCellState::csOpened)
            << c;
    }
    // The last safe cell counts down to 0; ending the game is the caller's.
    OpenSafeCell(s, enclosed);
    EXPECT_EQ(s.SafeLeft, 0);
    EXPECT_FALSE(s.GameOver);
    EXPECT_FALSE(s.GameWon);

    // A numbered cell opens alone, and a mark stops the spread.
    GameState t = MinedGrid();
    OpenSafeCell(t, TallGrid.Cell(4, 0));
    EXPECT_EQ(t.SafeLeft, CellCount - MineCount - 1);
    t.CellState[TallGrid.Cell(1, 0)] = TCellState::csFlagged;
    t.CellState[TallGrid.Cell(0, 1)] = TCellState::csQuestion;
    OpenSafeCell(t, TallGrid.Cell(0, 0));
    EXPECT_EQ(t.SafeLeft, CellCount - MineCount - 2);
    EXPECT_EQ(t.CellState[TallGrid.Cell(1, 0)], TCellState::csFlagged);
    EXPECT_EQ(t.CellState[TallGrid.Cell(0, 1)], TCellState::csQuestion);
}

}  // namespace
}  // namespace zandvonk::test_support
