#pragma once

#include <cstdint>

#include "game_state/game_state.h"

namespace zandvonk {

// What opening safe cells does to a game's cells and counters, with no
// screen work: the game draws and ends the game around these, and anything
// that plays games without a window can run them as they are.

// Opens safe cell c, which is covered or question-marked, and counts it off
// SafeLeft; a cell with no mined neighbour opens its region too.
void OpenSafeCell(GameState& state, int32_t c);

// The region of opened cell a: every covered cell without mined neighbours
// that a chain of such cells connects to a, found in whole passes over the
// cells until one changes nothing, then in one more pass the covered
// numbered cells beside them. Marked cells stop the spread and stay as they
// are. Every cell opened is counted off SafeLeft.
void OpenRegion(GameState& state, int32_t a);

}  // namespace zandvonk
