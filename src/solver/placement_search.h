#pragma once

#include <cstdint>
#include <functional>

#include "game_state/game_state.h"
#include "model/random_source.h"
#include "solver/without_guessing.h"

namespace zandvonk {

// The mines of a new game without guessing: placed as every new game places
// them (PlaceMinesAroundStart, from the game's own random source), and
// placed again while the placement needs a guess.

// Placements tried on one board before the new game takes the next one.
inline constexpr int32_t PlacementsPerBoard = 2000;

enum class SearchEnd {
    Found,         // state.Mined holds a placement without guessing
    AttemptsUsed,  // maxAttempts placements all needed a guess
    Stopped,       // goOn said no
};

struct PlacementSearch {
    SearchEnd End = SearchEnd::AttemptsUsed;
    int32_t Attempts = 0;  // placements made
    int32_t Start = 0;     // the start cell of the last placement
    ReasonedPlay Play;     // how the last placement played
};

// Places the mines on state.GameBoard until a placement is without guessing
// or maxAttempts placements have failed. Before every placement after the
// first it calls goOn (when set), which decides by the clock whether the
// window handles its events, and stops when that returns false. A placement
// takes some 5 microseconds on average but a hard one far longer, so no
// count of placements between two looks at the window would fit both.
// state.Mined holds the last placement; CellState and SafeLeft are the
// search's scratch.
PlacementSearch SearchPlacement(GameState& state, RandomSource& random, int32_t maxAttempts,
                                const std::function<bool()>& goOn);

}  // namespace zandvonk
