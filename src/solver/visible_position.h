#pragma once

#include <cstdint>

#include "game_state/game_state.h"
#include "solver/cell_set.h"

namespace zandvonk {

// What a player knows of a game besides the board and the number of mines:
// which cells are open and the count each open cell shows. Flags and question
// marks are the player's own guesses, not information: a marked cell is
// simply covered.
struct VisiblePosition {
    CellSet Opened = 0;          // every other cell is covered
    CellArray<int32_t> Count{};  // mined neighbours of each opened cell; unread elsewhere
};

// The position a player sees with the cells `opened` open over the mines
// `mined`: each opened cell shows how many of its neighbours are in `mined`.
VisiblePosition ShownPosition(const NeighbourSets& neighbours, CellSet opened, CellSet mined);

// The opened cells of a game.
CellSet OpenedCells(const GameState& game);

}  // namespace zandvonk
