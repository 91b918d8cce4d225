#pragma once

#include <functional>

#include "generator/board_ring.h"
#include "model/board.h"

namespace zandvonk {

// Takes the first full slot, examining 1, 2, 3, 1, ... and calling
// processPendingEvents between examinations, which lets the window handle
// its pending events once, so the window stays responsive and a new game
// started meanwhile takes a board of its own. Copies the board into
// GameBoard, empties the slot and wakes the generator.
//
// Returns false, leaving GameBoard alone, only when the ring was stopped
// while no slot was full: no board can come any more, and waiting on would
// hang the program.
bool TakeBoard(BoardRing& ring, const std::function<void()>& processPendingEvents,
               TBoard& GameBoard);

}  // namespace zandvonk
