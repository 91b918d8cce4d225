#pragma once

#include <cstdint>
#include <vector>

#include "game/game_state.h"
#include "model/board.h"
#include "model/random_source.h"
#include "model/window_layout.h"

namespace zandvonk::testing {

// A regular board of 6 columns by 7 rows: cell (row, col) = row * 6 + col + 1,
// row 0 at the top of the field. Seeds sit at integer points 94 apart across
// and 52 apart down, so each Voronoi cell is a rectangle and neighbours are
// the four cells beside it. Cell 1 is the only one on the top and left border.
inline constexpr int GridColumns = 6;
inline constexpr int GridRows = 7;
int GridCell(int row, int col);
TMinefield GridBoard();

// The window-image pixel of cell c's seed.
Pixel SeedPixel(const TBoard& board, int32_t c);

// Makes a and b neighbours, both ways.
void Link(TBoard& board, int32_t a, int32_t b);

// Sets the mines and recomputes every counter from the cell states, as if a
// running game had arrived at them.
void SetMines(GameState& state, const std::vector<int32_t>& mines);
void RecountState(GameState& state);

// Empty when the running-game invariants hold, else what broke.
std::string CheckRunningInvariants(const GameState& state);

// Returns the scripted values first, then falls back to a seeded source.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int32_t> values) : values_(std::move(values)) {}
    int32_t Random(int32_t n) override;
    int draws = 0;

private:
    std::vector<int32_t> values_;
    SeededRandom fallback_{12345};
};

}  // namespace zandvonk::testing
