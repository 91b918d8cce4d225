#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "game/recorder_view.h"
#include "game/state_setup.h"
#include "generator/board_ring.h"
#include "model/store_record.h"
#include "support/grid_board.h"
#include "support/scripted_random.h"

namespace zandvonk::test_support {

// One game over a ring without a generator thread: tests put boards into the
// slots themselves.
class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        SetStoreDefaults(store);
        ResetScores(modeScores);
    }

    // A hand-made board: no links and no mines until the test adds them, every
    // cell covered, the game running.
    GameState& StartHandMade(const std::vector<int32_t>& mines) {
        GameState& s = game.MutableState();
        s.GameBoard = TBoard{};
        s.CellState.Fill(TCellState::csCovered);
        s.GameOver = false;
        s.GameWon = false;
        SetMines(s, mines);
        return s;
    }

    // A real new game on the tall grid board, then the given mines in place
    // of the random ones; the view log starts empty.
    GameState& StartGrid(const std::vector<int32_t>& mines) {
        store.Slots[1] = TallGrid.Board();
        game.NewGame();
        GameState& s = game.MutableState();
        SetMines(s, mines);
        view.Take();
        return s;
    }

    GameRecords records;
    TStoreRecord& store = records.Store;
    ScoreList& modeScores = records.Mode.Scores;  // the list of the games without guessing
    BoardRing ring{store.Slots};
    SeededRandom random{7};
    int32_t& highlightRank = records.HighlightRank;
    RecorderView view;
    Game game{view, ring, random, records};
};

using Calls = std::vector<std::string>;

// The screen work of a new game that finds a board ready, in its order.
inline const Calls NewGameCalls = {"RaiseFaceButton",       "BusyCursor",   "ComputeLabelPoints",
                                   "ClearBoardBitmap",      "DrawBorders",  "NormalCursor",
                                   "DrawCounter(Mines,10)", "DrawBoard(0)", "DrawCounter(Clock,0)"};

}  // namespace zandvonk::test_support
