#pragma once

#include <cstdint>

#include "game_state/game_state.h"
#include "model/board.h"
#include "solver/cell_set.h"

namespace zandvonk {

// Whether a game can be won by reasoning alone. The player opens the start
// cell, then, round after round, every covered cell that holds no mine in
// any placement agreeing with what is shown (SolvePosition, which knows the
// number of mines). Opening a certainly safe cell only adds information, so
// opening all of them each round finds a win whenever one without a guess
// exists; the game needs a guess exactly when a round finds none while safe
// cells are still covered.
//
// The cells open by the game's own rules (OpenSafeCell, with its spreading)
// and show the game's own counts, so the check sees exactly what the player
// would.

struct ReasonedPlay {
    bool Won = false;    // every safe cell opened without a guess
    int32_t Rounds = 0;  // rounds that opened certainly safe cells, after the start cell
};

// Plays the game of state.GameBoard with the mines of state.Mined from the
// safe cell start, which it opens first. Every cell is covered first, and
// CellState and SafeLeft are left as the play ends; nothing else of state is
// touched. neighbours are MakeNeighbourSets of state.GameBoard.
ReasonedPlay PlayByReasoning(GameState& state, const NeighbourSets& neighbours, int32_t start);

// Whether the game on board with mines, opened first at the safe cell start,
// is won without a guess.
bool IsWithoutGuessing(const TBoard& board, const CellArray<bool>& mines, int32_t start);

}  // namespace zandvonk
