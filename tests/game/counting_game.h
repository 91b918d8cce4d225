#pragma once

#include <string>
#include <vector>

#include "game/counted_game.h"
#include "game/game.h"
#include "game/grid_play.h"
#include "game/recorder_view.h"
#include "game/state_setup.h"
#include "generator/board_ring.h"
#include "model/store_record.h"
#include "support/grid_board.h"
#include "support/scripted_random.h"

namespace zandvonk::test_support {

// A recorder that also writes down the calls beyond the designed screen
// (counted games, the game running or not, the pause), in the same log.
class CountingView : public RecorderView {
public:
    std::vector<CountedGame> counted;

    void GameCounted(const CountedGame& game) override {
        counted.push_back(game);
        calls.push_back(game.Won ? "GameCounted(won)" : "GameCounted(not won)");
    }
    void GameRunningChanged(bool running) override {
        calls.push_back(running ? "GameRunning" : "GameEnded");
    }
    void ShowPause(bool paused) override { calls.push_back(paused ? "Pause" : "Unpause"); }
};

// One game over a ring without a generator thread, on the tall grid board,
// seen through a CountingView.
struct CountingGame {
    CountingGame() {
        SetStoreDefaults(store);
        ResetScores(modeScores);
    }

    // A new game on the grid board with GridMines (cell 2's neighbours are
    // 1, 3 and 8); the logs start empty.
    GameState& Start() {
        store.Slots[1] = TallGrid.Board();
        game.NewGame();
        GameState& s = game.MutableState();
        SetMines(s, GridMines);
        view.Take();
        view.counted.clear();
        return s;
    }

    // Opens every safe cell that is still covered, through the rules, until
    // the game is won.
    void OpenAllSafe() {
        for (int32_t c = 1; c <= CellCount && !game.State().GameOver; ++c) {
            if (!game.State().Mined[c]) {
                game.OpenCell(c);
            }
        }
    }

    GameRecords records;
    TStoreRecord& store = records.Store;
    ScoreList& modeScores = records.Mode.Scores;
    BoardRing ring{store.Slots};
    SeededRandom random{7};
    int32_t& highlightRank = records.HighlightRank;
    CountingView view;
    Game game{view, ring, random, records};
};

}  // namespace zandvonk::test_support
