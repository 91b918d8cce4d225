/*
 * Brings the caller's game to a state just after its first press and picks one flagged, one
 * covered and one numbered cell from it. The order matters: the flag depends on which cells are
 * open, and the covered cell is sought after flagging.
 */
#include "render/focus_sample.h"

#include "game_state/mine_placement.h"
#include "game_state/opening.h"

namespace zandvonk::render_tool {

namespace {

bool BesideAnOpenedCell(const GameState& game, int32_t cell) {
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (IsNeighbour(game, cell, j) && game.CellState[j] == TCellState::csOpened) {
            return true;
        }
    }
    return false;
}

}  // namespace

FocusSample SetUpFocusSample(GameState& game, RandomSource& random) {
    const int32_t start = PlaceMinesAroundStart(game, random);
    game.MinesPlaced = MineCount;
    game.SafeLeft = CellCount - MineCount;
    // Has to come before OpenSafeCell, or the fill would cover what that call opens.
    game.CellState.Fill(TCellState::csCovered);
    OpenSafeCell(game, start);

    FocusSample sample;
    for (int32_t c = 1; c <= CellCount && sample.Flagged == 0; ++c) {
        if (game.Mined[c] && BesideAnOpenedCell(game, c)) {
            sample.Flagged = c;
        }
    }
    // Runs only if no mine touches an opened cell, as both loops stop once Flagged is set.
    for (int32_t c = 1; c <= CellCount && sample.Flagged == 0; ++c) {
        if (game.Mined[c]) {
            sample.Flagged = c;
        }
    }
    if (sample.Flagged != 0) {
        // No longer csCovered, so the scan below cannot pick this cell as Covered too.
        game.CellState[sample.Flagged] = TCellState::csFlagged;
    }
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (sample.Covered == 0 && game.CellState[c] == TCellState::csCovered) {
            sample.Covered = c;
        }
        if (sample.Numbered == 0 && game.CellState[c] == TCellState::csOpened &&
            CountMinedNeighbours(game, c) > 0) {
            sample.Numbered = c;
        }
    }
    return sample;
}

}  // namespace zandvonk::render_tool
