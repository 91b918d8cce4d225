#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_state/game_state.h"
#include "model/board.h"
#include "model/window_layout.h"

namespace zandvonk::test_support {

// The window-image pixel of cell c's seed.
Pixel SeedPixel(const TBoard& board, int32_t c);

// Sets the mines and recomputes every counter from the cell states, as if a
// running game had arrived at them.
void SetMines(GameState& state, const std::vector<int32_t>& mines);
void RecountState(GameState& state);

// Empty when the running-game invariants hold, else what broke.
std::string CheckRunningInvariants(const GameState& state);

}  // namespace zandvonk::test_support
