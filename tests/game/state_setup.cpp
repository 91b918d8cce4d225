/*
 * Puts a GameState into a chosen position and tells whether its counters agree with its cells.
 * SetMines replaces the mine layout and hands over to RecountState, which derives the counters
 * from CellState and Mined. CheckRunningInvariants counts again on its own and compares, changing
 * nothing. A test that edits cell states by hand has to call RecountState afterwards, or the
 * counters stay stale.
 */
#include "game/state_setup.h"

#include <string>

namespace zandvonk::test_support {

Pixel SeedPixel(const TBoard& board, int32_t c) {
    return WindowPixelOf(board.Points[c]);
}

void SetMines(GameState& state, const std::vector<int32_t>& mines) {
    state.Mined.Fill(false);
    for (int32_t m : mines) {
        state.Mined[m] = true;
    }
    // Set before the recount, which derives MinesUnflagged and SafeLeft from it. It is the length
    // of the list, so each mine may be named only once.
    state.MinesPlaced = static_cast<int32_t>(mines.size());
    RecountState(state);
}

void RecountState(GameState& state) {
    int32_t opened = 0;
    // With 3 mines, two of them flagged and one flag on a safe cell, this ends at 1 and FalseFlags
    // at 1.
    state.MinesUnflagged = state.MinesPlaced;
    state.FalseFlags = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (state.CellState[c] == TCellState::csOpened) {
            ++opened;
        }
        if (state.CellState[c] == TCellState::csFlagged) {
            if (state.Mined[c]) {
                --state.MinesUnflagged;
            } else {
                ++state.FalseFlags;
            }
        }
    }
    state.SafeLeft = CellCount - state.MinesPlaced - opened;
}

std::string CheckRunningInvariants(const GameState& s) {
    if (s.GameWon && !s.GameOver) {
        return "GameWon without GameOver";
    }
    int32_t mined = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        mined += s.Mined[c] ? 1 : 0;
    }
    if (mined != s.MinesPlaced) {
        return "mined cells " + std::to_string(mined) + " != MinesPlaced";
    }
    // The mine count must hold in a finished game too; cell states and the other counters are
    // compared only while the game runs.
    if (s.GameOver) {
        return {};
    }
    int32_t opened = 0;
    int32_t flaggedMines = 0;
    int32_t falseFlags = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        const TCellState cs = s.CellState[c];
        if (cs != TCellState::csCovered && cs != TCellState::csOpened &&
            cs != TCellState::csFlagged && cs != TCellState::csQuestion) {
            return "cell " + std::to_string(c) + " in state " +
                   std::to_string(static_cast<int>(cs));
        }
        if (cs == TCellState::csOpened) {
            if (s.Mined[c]) {
                return "opened mine at " + std::to_string(c);
            }
            ++opened;
        }
        if (cs == TCellState::csFlagged) {
            (s.Mined[c] ? flaggedMines : falseFlags) += 1;
        }
        if (cs == TCellState::csQuestion && !s.QuestionMarks) {
            return "question mark with the option off at " + std::to_string(c);
        }
    }
    if (s.SafeLeft != CellCount - s.MinesPlaced - opened) {
        return "SafeLeft " + std::to_string(s.SafeLeft);
    }
    if (s.MinesUnflagged != s.MinesPlaced - flaggedMines) {
        return "MinesUnflagged " + std::to_string(s.MinesUnflagged);
    }
    if (s.FalseFlags != falseFlags) {
        return "FalseFlags " + std::to_string(s.FalseFlags);
    }
    return {};
}

}  // namespace zandvonk::test_support
