/*
 * Builds a board by formula, without a generator, and sets up and checks game states. GridBoard
 * numbers its cells through GridCell and joins them through Link; SetMines relies on RecountState
 * for the counters. ScriptedRandom lets a test dictate the first draws a game makes.
 */
#include "game/test_boards.h"

#include <cassert>
#include <string>

namespace zandvonk::testing {

// Rows and columns start at 0 but cells at 1: row 2, column 3 is 2 * 6 + 3 + 1 = 16, and the last
// cell is 42.
int GridCell(int row, int col) {
    return row * GridColumns + col + 1;
}

TMinefield GridBoard() {
    TMinefield board;
    for (int row = 0; row < GridRows; ++row) {
        for (int col = 0; col < GridColumns; ++col) {
            const int c = GridCell(row, col);
            // Y grows upwards, so the top row has the largest: cell 1 sits at (47, 339) and cell
            // 42 at (517, 27).
            board.Points[c] = TFieldPoint{47.0 + 94.0 * col, 339.0 - 52.0 * row};
            // Looking right and down is enough, because Link writes both directions and the left
            // or upper cell has already made the other links.
            if (col + 1 < GridColumns) {
                Link(board, c, GridCell(row, col + 1));
            }
            if (row + 1 < GridRows) {
                Link(board, c, GridCell(row + 1, col));
            }
            // Borders share the adjacency table with the cells. The tests are independent, so a
            // corner cell gets two borders.
            if (row == 0) {
                Link(board, c, BorderTop);
            }
            if (col == 0) {
                Link(board, c, BorderLeft);
            }
            if (row == GridRows - 1) {
                Link(board, c, BorderBottom);
            }
            if (col == GridColumns - 1) {
                Link(board, c, BorderRight);
            }
        }
    }
    board.Ready = 1;
    return board;
}

Pixel SeedPixel(const TBoard& board, int32_t c) {
    return WindowPixelOf(board.Points[c]);
}

// Linking the same pair again changes nothing.
void Link(TBoard& board, int32_t a, int32_t b) {
    board.Adjacent[a][b] = 1;
    board.Adjacent[b][a] = 1;
}

// Clears the old mines first but leaves the cell states, so flags and opened cells are counted
// against the new mines.
void SetMines(GameState& state, const std::vector<int32_t>& mines) {
    state.Mined.Fill(false);
    for (int32_t m : mines) {
        state.Mined[m] = true;
    }
    state.MinesPlaced = static_cast<int32_t>(mines.size());
    RecountState(state);
}

void RecountState(GameState& state) {
    int32_t opened = 0;
    state.MinesUnflagged = state.MinesPlaced;
    state.FalseFlags = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (state.CellState[c] == csOpened) {
            ++opened;
        }
        // A flag changes one counter or the other, never both, so a wrong flag does not lower
        // MinesUnflagged.
        if (state.CellState[c] == csFlagged) {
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
    // A finished game is held only to the two checks above.
    if (s.GameOver) {
        return {};
    }
    int32_t opened = 0;
    int32_t flaggedMines = 0;
    int32_t falseFlags = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        const TCellState cs = s.CellState[c];
        if (cs != csCovered && cs != csOpened && cs != csFlagged && cs != csQuestion) {
            return "cell " + std::to_string(c) + " in state " + std::to_string(cs);
        }
        if (cs == csOpened) {
            if (s.Mined[c]) {
                return "opened mine at " + std::to_string(c);
            }
            ++opened;
        }
        if (cs == csFlagged) {
            (s.Mined[c] ? flaggedMines : falseFlags) += 1;
        }
        if (cs == csQuestion && !s.QuestionMarks) {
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

// With the script {4, 0} the first two calls return 4 and 0, and the third returns the fallback's
// first number. draws counts both kinds.
int32_t ScriptedRandom::Random(int32_t n) {
    ++draws;
    if (!values_.empty()) {
        const int32_t v = values_.front();
        values_.erase(values_.begin());
        // A scripted value has to fit the range asked for, so a script must follow the order in
        // which the game draws.
        assert(v >= 0 && v < n);
        return v;
    }
    return fallback_.Random(n);
}

}  // namespace zandvonk::testing
