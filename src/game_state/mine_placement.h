#pragma once

#include <cstdint>

#include "game_state/game_state.h"
#include "model/board.h"
#include "model/random_source.h"

namespace zandvonk {

// The cell a new game keeps free of mines: of the cells on both the top and
// the left border, the one with the leftmost seed; equal X keeps the lower
// index. 0 when no cell touches both borders.
int32_t SafeCornerCell(const TBoard& board);

// Sets Mined for a new game on state's board: MineCount mines on distinct
// cells, none on the safe corner cell, or, on a board without one, none on a
// cell drawn first at random. Draws from random in that order; returns
// MineCount.
int32_t PlaceMines(GameState& state, RandomSource& random);

// PlaceMines with the same draws, returning the cell it kept free: the cell
// the game starts from.
int32_t PlaceMinesAroundStart(GameState& state, RandomSource& random);

}  // namespace zandvonk
