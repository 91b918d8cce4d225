#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game_state/game_state.h"
#include "model/board.h"
#include "solver/cell_set.h"

namespace zandvonk {

// A look back at a game: the moves that opened a cell that was not certainly
// safe when they were made, with the chance it had and the safest cell there
// was, and whether the game needed a guess at all.

// What one move opened of the player's choice: a single covered cell, or the
// covered neighbours an opened cell was opened around. Cells the rules then
// open by themselves (a region spreading from a 0) are not the player's.
using PlayedMove = CellSet;

struct MoveReview {
    int32_t Move = 0;     // 1 for the game's first move
    int32_t Cell = 0;     // the chosen cell most likely mined then (ties: lowest)
    int32_t Percent = 0;  // its chance of a mine then, whole per cent
    bool Mined = false;   // the move lost the game on it
    // The covered cell least likely mined then (ties: lowest), and its chance.
    int32_t SafestCell = 0;
    int32_t SafestPercent = 0;

    bool operator==(const MoveReview&) const = default;
};

struct GameReview {
    std::vector<MoveReview> Risky;  // in the order played
    // Whether the game, from its start cell, could not be won by reasoning
    // alone: some position on the way had no certainly safe cell.
    bool NeededGuess = false;

    bool operator==(const GameReview&) const = default;
};

// Replays the moves on board with mines from a fresh game, stopping at the
// first that opens a mine. start is the cell the rules kept free: it counts
// as safe while covered; a start that is no cell, or mined, keeps none. The odds of each position
// are exact (mine_odds).
GameReview ReviewGame(const TBoard& board, const CellArray<bool>& mines, int32_t start,
                      std::span<const PlayedMove> moves);

}  // namespace zandvonk
