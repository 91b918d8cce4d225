#pragma once

#include <cstdint>
#include <vector>

#include "game_state/game_state.h"
#include "model/random_source.h"

namespace zandvonk::render_tool {

// The cells that carry a focus ring in the sample picture.
struct FocusSample {
    int32_t Covered = 0;
    int32_t Numbered = 0;
    int32_t Flagged = 0;
};

// Puts game (its board already in) into a game under way: the mines as a
// new game places them from random, the start cell opened as a first press
// would, and the lowest mine beside an opened cell flagged (the lowest mine
// when none is). Returns the lowest covered cell, the lowest opened cell
// with a number and the flagged cell; 0 for one the game does not have.
FocusSample SetUpFocusSample(GameState& game, RandomSource& random);

}  // namespace zandvonk::render_tool
