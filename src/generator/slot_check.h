#pragma once

#include "generator/board_ring.h"
#include "model/board.h"

namespace zandvonk {

// A ready board in a store file may come from anywhere, and one whose
// adjacency disagrees with its cells misleads every reader of Adjacent (the
// play rules, the solver), so a ready slot is held against its own seeds.

// True when board is the board the generator builds from board's seeds:
// seeds as the seed draw gives them (whole numbers in the seed ranges, more
// than 15 apart), an attempt the quality test accepts, and the adjacency,
// the vertex counts and every polygon up to its vertex count, after the
// vertex merge, all equal to the rebuilt ones. Any input is safe.
bool IsBuiltFromItsSeeds(const TBoard& board);

// Empties every ready slot whose board is not built from its seeds. A slot
// is only a cache of a ready board, so this costs a board built anew.
// Call before the generator thread starts.
void EmptySlotsNotBuiltFromTheirSeeds(SlotArray& slots);

}  // namespace zandvonk
