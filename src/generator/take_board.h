#pragma once

#include "game/game_view.h"
#include "generator/board_ring.h"
#include "model/board.h"

namespace zandvonk {

// Takes the first full slot, examining 1, 2, 3, 1, ... and letting the
// window handle its pending events between examinations, so the window stays
// responsive and a new game started meanwhile takes a board of its own.
// Copies the board into GameBoard, empties the slot and wakes the generator.
//
// Returns false, leaving GameBoard alone, only when the ring was stopped
// while no slot was full: no board can come any more, and waiting on would
// hang the program.
bool TakeBoard(BoardRing& ring, GameView& view, TBoard& GameBoard);

}  // namespace zandvonk
