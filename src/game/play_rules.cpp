#include "game/game.h"
#include "game_state/opening.h"

// The rules of one game. None of them looks at the mouse; the mouse protocol
// decides what runs on which cell, and only while the game runs. Opening safe
// cells needs no screen and lives in opening.cpp; the rules here add the
// screen work and the end of the game.

namespace zandvonk {

namespace {

// A lost game shows every mine that carries no flag, and every flag that
// stood on a safe cell as wrong.
void RevealMines(GameState& s) {
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (s.Mined[j] && s.CellState[j] != TCellState::csFlagged) {
            s.CellState[j] = TCellState::csMineShown;
        } else if (!s.Mined[j] && s.CellState[j] == TCellState::csFlagged) {
            s.CellState[j] = TCellState::csWrongFlag;
        }
    }
}

// The cells opening around c opens of the player's choice: its covered and
// question-marked neighbours.
PlayedMove CoveredAround(const GameState& s, int32_t c) {
    PlayedMove cells = 0;
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (IsNeighbour(s, c, j) &&
            (s.CellState[j] == TCellState::csCovered || s.CellState[j] == TCellState::csQuestion)) {
            cells |= CellBit(j);
        }
    }
    return cells;
}

}  // namespace

// Only the running game's moves are its own; opening around a cell with
// nothing covered around it is no move.
void Game::RecordMove(PlayedMove move) {
    if (!state_.GameOver && move != 0) {
        moves_.push_back(move);
    }
}

void Game::OpenCell(int32_t c) {
    GameState& s = state_;
    // 1. A flag protects its cell; an opened cell stays as it is.
    if (s.CellState[c] != TCellState::csCovered && s.CellState[c] != TCellState::csQuestion) {
        return;
    }
    const bool wasRunning = !s.GameOver;
    RecordMove(CellBit(c));
    // 2. A mine: lost.
    if (s.Mined[c]) {
        view_.ShowFace(Face::Lost);
        RevealMines(s);
        s.CellState[c] = TCellState::csExploded;
        view_.DrawBoard(0);
        s.GameOver = true;
        if (wasRunning) {
            CountEnd(false);
        }
        return;
    }
    // 3. Safe: open it, spread from a 0, win on the last safe cell.
    OpenSafeCell(s, c);
    if (s.SafeLeft == 0) {
        WinGame();
    }
    view_.DrawBoard(0);
    // The end is counted once the field shows it.
    if (wasRunning && s.GameWon) {
        CountEnd(true);
    }
}

void Game::OpenAround(int32_t c) {
    GameState& s = state_;
    const bool wasRunning = !s.GameOver;
    // 1. Only around an opened cell.
    if (s.CellState[c] == TCellState::csOpened) {
        // 2. Flags around it, and whether an unflagged neighbour hides a mine.
        int32_t flags = 0;
        bool unflaggedMine = false;
        for (int32_t j = 1; j <= CellCount; ++j) {
            if (!IsNeighbour(s, c, j)) {
                continue;
            }
            if (s.CellState[j] == TCellState::csFlagged) {
                ++flags;
            } else if (s.Mined[j]) {
                unflaggedMine = true;
            }
        }
        // 3. Only when the flags match the number.
        if (flags == CountMinedNeighbours(s, c)) {
            RecordMove(CoveredAround(s, c));
            if (unflaggedMine) {
                // 4. A wrong flag: lost, the unflagged mines next to c in red.
                view_.ShowFace(Face::Lost);
                RevealMines(s);
                for (int32_t j = 1; j <= CellCount; ++j) {
                    if (IsNeighbour(s, c, j) && s.Mined[j] &&
                        s.CellState[j] == TCellState::csMineShown) {
                        s.CellState[j] = TCellState::csExploded;
                    }
                }
                s.GameOver = true;
            } else {
                // 5. Open the covered and question-marked neighbours; a region
                // opened on the way is no longer covered when the loop gets there.
                for (int32_t j = 1; j <= CellCount; ++j) {
                    if (IsNeighbour(s, c, j) && (s.CellState[j] == TCellState::csCovered ||
                                                 s.CellState[j] == TCellState::csQuestion)) {
                        OpenSafeCell(s, j);
                    }
                }
                if (s.SafeLeft == 0) {
                    WinGame();
                }
            }
        }
    }
    // 6. Redraw in every case.
    view_.DrawBoard(0);
    if (wasRunning && s.GameOver) {
        CountEnd(s.GameWon);
    }
}

void Game::CycleMark(int32_t c) {
    GameState& s = state_;
    switch (s.CellState[c]) {
        case TCellState::csCovered:
            s.CellState[c] = TCellState::csFlagged;
            if (s.Mined[c]) {
                --s.MinesUnflagged;
            } else {
                ++s.FalseFlags;
            }
            view_.DrawCounter(Counter::Mines, s.MinesUnflagged - s.FalseFlags);
            view_.DrawBoard(c);
            break;
        case TCellState::csFlagged:
            s.CellState[c] = s.QuestionMarks ? TCellState::csQuestion : TCellState::csCovered;
            if (s.Mined[c]) {
                ++s.MinesUnflagged;
            } else {
                --s.FalseFlags;
            }
            view_.DrawBoard(0);
            view_.DrawCounter(Counter::Mines, s.MinesUnflagged - s.FalseFlags);
            break;
        case TCellState::csQuestion:
            s.CellState[c] = TCellState::csCovered;
            view_.DrawBoard(0);
            break;
        default:
            // Opened or shown cells carry no mark.
            break;
    }
}

void Game::WinGame() {
    GameState& s = state_;
    // 1. The won face.
    view_.ShowFace(Face::Won);
    // 2. Over, and won.
    s.GameWon = true;
    s.GameOver = true;
    // 3. Every mine gets its flag.
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (s.Mined[j]) {
            s.CellState[j] = TCellState::csFlagged;
        }
    }
    // 4. The counter shows 0; the counts themselves stay.
    view_.DrawCounter(Counter::Mines, 0);
}

}  // namespace zandvonk
