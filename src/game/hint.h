#pragma once

#include <cstdint>
#include <optional>

#include "game_state/game_state.h"
#include "solver/cell_set.h"

namespace zandvonk {

// What a hint tells the player about the position on screen, as a value the
// window words in its own language.
struct Hint {
    enum class Kind : uint8_t {
        None,    // no game runs: nothing to point at
        Paused,  // the field is hidden
        Safe,    // Cell is certainly safe
        Guess,   // no covered cell is certain; Cell is the least likely mined
    };
    Kind What = Kind::None;
    int32_t Cell = 0;
    // Safe: the opened cells whose numbers prove it; none when the rules
    // do (the cell the game kept free of mines, still covered).
    CellSet Proof = 0;
    // Safe: the numbers prove it only together with the total of mines.
    bool UsesMineTotal = false;
    // Guess: the cell's chance of a mine, whole per cent (1..99).
    int32_t Percent = 0;

    bool operator==(const Hint&) const = default;
};

// The hint for game as the player sees it (the numbers shown and the mines
// placed; marks are no evidence). startCell (0: none) is the cell the rules
// kept free, which the player knows is safe while it is covered.
Hint FindHint(const GameState& game, int32_t startCell);

// The chance of a mine under every covered cell in whole per cent (0 only
// for a certainly safe cell, 100 only for a certain mine); opened cells
// get 0. None when the position agrees with no placement of the mines,
// which only a game set up by hand can show.
std::optional<CellArray<int32_t>> OddsPercent(const GameState& game, int32_t startCell);

}  // namespace zandvonk
