#pragma once

#include <cstdint>

#include "model/board.h"

namespace zandvonk {

// TCellState and its cs-prefixed codes follow the original design's names;
// new code uses ordinary names. Scoped, so the codes stay out of zandvonk.
enum class TCellState : uint8_t {
    csCovered = 0,    // covered, no mark
    csOpened = 1,     // opened; shows its count when above 0
    csFlagged = 2,    // covered, carries a flag
    csQuestion = 3,   // covered, carries a question mark
    csMineShown = 4,  // a mine shown after a loss
    csWrongFlag = 5,  // a flag that stood on a safe cell, shown after a loss
    csExploded = 6,   // a mine that lost the game, drawn red
};

// The clock stops here; a game won at it took no time the clock can show,
// and enters no best time.
inline constexpr int32_t ClockEnd = 999;

// Everything one game knows. Only the user-interface thread touches it. The
// rules that need no screen work on it directly (opening.h,
// mine_placement.h), so they can run without a window or a Game.
struct GameState {
    TBoard GameBoard;
    CellArray<bool> Mined;
    CellArray<TCellState> CellState;

    int32_t HotCell = 0;  // cell shown pressed and acted on by the next release; 0 = none
    int32_t MinesPlaced = 0;
    int32_t MinesUnflagged = 0;
    int32_t FalseFlags = 0;
    int32_t SafeLeft = 0;
    int32_t Seconds = 0;  // 0..ClockEnd

    bool ClockRunning = false;
    bool GameOver = true;  // also before the first game is set up
    bool GameWon = false;
    bool ChordMode = false;
    bool FacePressed = false;
    bool QuestionMarks = true;
};

// Whether sites a and b share an edge on the game's board.
inline bool IsNeighbour(const GameState& state, int32_t a, int32_t b) {
    return state.GameBoard.Adjacent[a][b] == 1;
}

// Cells j in 1..42 adjacent to cell and mined; borders never count.
int32_t CountMinedNeighbours(const GameState& state, int32_t cell);

}  // namespace zandvonk
