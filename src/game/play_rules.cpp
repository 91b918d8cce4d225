#include "game/game.h"
#include "model/range_array.h"

// The rules of one game. None of them looks at the mouse; the mouse protocol
// decides what runs on which cell, and only while the game runs.

namespace zandvonk {

namespace {

bool IsNeighbour(const GameState& state, int32_t a, int32_t b) {
    return state.GameBoard.Adjacent[a][b] == 1;
}

// The working mark of every cell while a region opens.
enum RegionMark : int32_t {
    OpenedFringe = -3,     // a numbered cell beside the region, opened
    Untouched = -2,        // mined, marked or open already: never touched
    FringeCandidate = -1,  // covered with a number: opens only beside the region
    Reachable = 0,         // covered with 0: joins the region when reached
    SpreadTo = 1,          // reached and opened
    Start = 2,             // the cell the region spreads from
};

// The region itself, from which the spread and the fringe go on.
bool InRegion(RegionMark mark) {
    return mark == Start || mark == SpreadTo;
}

}  // namespace

void Game::OpenCell(int32_t c) {
    GameState& s = state_;
    // 1. A flag protects its cell; an opened cell stays as it is.
    if (s.CellState[c] != csCovered && s.CellState[c] != csQuestion) {
        return;
    }
    // 2. A mine: lost.
    if (s.Mined[c]) {
        view_.ShowFace(Face::Lost);
        for (int32_t j = 1; j <= CellCount; ++j) {
            if (s.Mined[j] && s.CellState[j] != csFlagged) {
                s.CellState[j] = csMineShown;
            } else if (!s.Mined[j] && s.CellState[j] == csFlagged) {
                s.CellState[j] = csWrongFlag;
            }
        }
        s.CellState[c] = csExploded;
        view_.DrawBoard(0);
        s.GameOver = true;
        return;
    }
    // 3. Safe: open it, spread from a 0, win on the last safe cell.
    s.CellState[c] = csOpened;
    --s.SafeLeft;
    if (CountMinedNeighbours(s, c) == 0) {
        OpenRegion(c);
    }
    if (s.SafeLeft == 0) {
        WinGame();
    }
    view_.DrawBoard(0);
}

void Game::OpenRegion(int32_t a) {
    GameState& s = state_;
    CellArray<RegionMark> W;
    // 1. Classify.
    for (int32_t i = 1; i <= CellCount; ++i) {
        if (s.Mined[i] || s.CellState[i] != csCovered) {
            W[i] = Untouched;
        } else if (CountMinedNeighbours(s, i) > 0) {
            W[i] = FringeCandidate;
        } else {
            W[i] = Reachable;
        }
    }
    // 2. The start cell.
    W[a] = Start;
    // 3. Spread through zeros in whole passes until one changes nothing.
    bool changed = true;
    while (changed) {
        changed = false;
        for (int32_t i = 1; i <= CellCount; ++i) {
            if (!InRegion(W[i])) {
                continue;
            }
            for (int32_t j = 1; j <= CellCount; ++j) {
                if (W[j] == Reachable && IsNeighbour(s, i, j)) {
                    W[j] = SpreadTo;
                    s.CellState[j] = csOpened;
                    --s.SafeLeft;
                    changed = true;
                }
            }
        }
    }
    // 4. The numbered fringe, one pass.
    for (int32_t i = 1; i <= CellCount; ++i) {
        if (!InRegion(W[i])) {
            continue;
        }
        for (int32_t j = 1; j <= CellCount; ++j) {
            if (IsNeighbour(s, i, j) && W[j] == FringeCandidate) {
                W[j] = OpenedFringe;
                s.CellState[j] = csOpened;
                --s.SafeLeft;
            }
        }
    }
}

void Game::OpenAround(int32_t c) {
    GameState& s = state_;
    // 1. Only around an opened cell.
    if (s.CellState[c] == csOpened) {
        // 2. Flags around it, and whether an unflagged neighbour hides a mine.
        int32_t flags = 0;
        bool unflaggedMine = false;
        for (int32_t j = 1; j <= CellCount; ++j) {
            if (!IsNeighbour(s, c, j)) {
                continue;
            }
            if (s.CellState[j] == csFlagged) {
                ++flags;
            } else if (s.Mined[j]) {
                unflaggedMine = true;
            }
        }
        // 3. Only when the flags match the number.
        if (flags == CountMinedNeighbours(s, c)) {
            if (unflaggedMine) {
                // 4. A wrong flag: lost, the mines next to c in red.
                view_.ShowFace(Face::Lost);
                for (int32_t j = 1; j <= CellCount; ++j) {
                    if (s.Mined[j] && s.CellState[j] != csFlagged) {
                        s.CellState[j] = IsNeighbour(s, c, j) ? csExploded : csMineShown;
                    } else if (!s.Mined[j] && s.CellState[j] == csFlagged) {
                        s.CellState[j] = csWrongFlag;
                    }
                }
                s.GameOver = true;
            } else {
                // 5. Open the covered and question-marked neighbours; a region
                // opened on the way is no longer covered when the loop gets there.
                for (int32_t j = 1; j <= CellCount; ++j) {
                    if (IsNeighbour(s, c, j) &&
                        (s.CellState[j] == csCovered || s.CellState[j] == csQuestion)) {
                        s.CellState[j] = csOpened;
                        --s.SafeLeft;
                        if (CountMinedNeighbours(s, j) == 0) {
                            OpenRegion(j);
                        }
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
}

void Game::CycleMark(int32_t c) {
    GameState& s = state_;
    switch (s.CellState[c]) {
        case csCovered:
            s.CellState[c] = csFlagged;
            if (s.Mined[c]) {
                --s.MinesUnflagged;
            } else {
                ++s.FalseFlags;
            }
            view_.DrawCounter(Counter::Mines, s.MinesUnflagged - s.FalseFlags);
            view_.DrawBoard(c);
            break;
        case csFlagged:
            s.CellState[c] = s.QuestionMarks ? csQuestion : csCovered;
            if (s.Mined[c]) {
                ++s.MinesUnflagged;
            } else {
                --s.FalseFlags;
            }
            view_.DrawBoard(0);
            view_.DrawCounter(Counter::Mines, s.MinesUnflagged - s.FalseFlags);
            break;
        case csQuestion:
            s.CellState[c] = csCovered;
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
            s.CellState[j] = csFlagged;
        }
    }
    // 4. The counter shows 0; the counts themselves stay.
    view_.DrawCounter(Counter::Mines, 0);
}

}  // namespace zandvonk
