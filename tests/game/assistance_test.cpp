// The help for a player who wants to get better (hint, odds, look back) and
// the same board once more, played on the tall grid through the game's own
// rules. A hand-made game keeps no start cell, so its first move is a guess.
//
//   1  2  3* 4  5  6        * GridMines
//   7  8  9* 10 11 12
//   13 14 15 16*17*18
//   19 20 21 22*23 24
//   25 26 27 28*29 30
//   31 32 33*34 35 36*
//   37 38*39 40 41*42
#include <gtest/gtest.h>

#include <vector>

#include "game/counting_game.h"

namespace zandvonk::test_support {
namespace {

CellSet Cells(const std::vector<int32_t>& cells) {
    CellSet set = 0;
    for (const int32_t c : cells) {
        set |= CellBit(c);
    }
    return set;
}

// A game on the grid with GridMines, set up by hand (no start cell), with
// cell 1's region opened: the covered cells next to its numbers are all
// mines, and no covered cell is certainly safe.
struct HandMade : CountingGame {
    HandMade() {
        GameState& s = game.MutableState();
        s.GameBoard = TallGrid.Board();
        s.CellState.Fill(TCellState::csCovered);
        s.GameOver = false;
        SetMines(s, GridMines);
        game.OpenCell(1);
    }
};

// The last safe cell opened by a click, so that the best-time entry runs.
void WinByMouse(CountingGame& g) {
    int32_t last = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (!g.game.State().Mined[c] && g.game.State().CellState[c] != TCellState::csOpened) {
            last = c;
        }
    }
    for (int32_t c = 1; c < last; ++c) {
        if (!g.game.State().Mined[c]) {
            g.game.OpenCell(c);
        }
    }
    const Pixel seed = SeedPixel(g.game.State().GameBoard, last);
    g.game.Image1MouseDown(held::Left, seed.X, seed.Y);
    g.game.Image1MouseUp(held::None, seed.X, seed.Y);
    ASSERT_TRUE(g.game.State().GameWon);
}

bool Asked(const CountingGame& g) {
    for (const std::string& call : g.view.calls) {
        if (call == "AskName") {
            return true;
        }
    }
    return false;
}

TEST(HintTest, NamesASafeCellWithTheNumbersThatProveIt) {
    HandMade g;
    // Cell 4 shows 1, which cell 2 (1, only 3 covered) has placed on 3.
    g.game.OpenCell(4);
    const Hint hint = g.game.ShowHint();
    EXPECT_EQ(hint, (Hint{.What = Hint::Kind::Safe, .Cell = 5, .Proof = Cells({2, 4})}));
    EXPECT_EQ(g.game.FocusCell(), 5);
    EXPECT_TRUE(g.game.FocusRingShown());
    EXPECT_TRUE(g.game.Assisted());
}

TEST(HintTest, WithoutACertainCellNamesTheLeastLikelyMinedWithItsChance) {
    HandMade g;
    // Seven mines are certain next to the numbers; the other three lie
    // among the 19 cells no number touches, each at 3/19 (16 %).
    const Hint hint = g.game.ShowHint();
    EXPECT_EQ(hint, (Hint{.What = Hint::Kind::Guess, .Cell = 4, .Percent = 16}));
    EXPECT_EQ(g.game.FocusCell(), 4);
    const std::optional<CellArray<int32_t>> odds = g.game.Odds();
    ASSERT_TRUE(odds.has_value());
    EXPECT_EQ((*odds)[1], 0);    // opened
    EXPECT_EQ((*odds)[3], 100);  // next to cell 2's 1
    EXPECT_EQ((*odds)[42], 16);
}

TEST(HintTest, AtTheStartTheRulesProveTheStartCell) {
    CountingGame g;
    g.store.Slots[1] = TallGrid.Board();
    g.game.NewGame();
    const int32_t start = g.game.FocusCell();
    ASSERT_FALSE(g.game.State().Mined[start]);
    EXPECT_EQ(g.game.ShowHint(), (Hint{.What = Hint::Kind::Safe, .Cell = start}));
}

TEST(HintTest, NothingWhenNoGameRunsOrTheFieldIsHidden) {
    HandMade g;
    g.game.OpenCell(3);  // lost
    EXPECT_EQ(g.game.ShowHint().What, Hint::Kind::None);
    EXPECT_FALSE(g.game.Assisted());

    CountingGame paused;
    paused.Start();
    paused.game.OpenCell(1);
    paused.game.Pause();
    EXPECT_EQ(paused.game.ShowHint().What, Hint::Kind::Paused);
    EXPECT_FALSE(paused.game.Assisted());
}

// Which help makes a game assisted, and that an assisted win enters no
// best-times list but is counted as usual.
TEST(AssistedTest, AnAssistedWinEntersNoBestTimesButIsCounted) {
    struct Case {
        const char* Name;
        void (*Use)(CountingGame&);
        bool Assisted;
    };
    const Case cases[] = {
        {"no help", [](CountingGame&) {}, false},
        {"a hint", [](CountingGame& g) { g.game.ShowHint(); }, true},
        {"the odds shown", [](CountingGame& g) { g.game.SetOddsShown(true); }, true},
        {"the odds shown and hidden again",
         [](CountingGame& g) {
             g.game.SetOddsShown(true);
             g.game.SetOddsShown(false);
         },
         true},
        {"a look back", [](CountingGame& g) { g.game.LookBack(); }, true},
        {"the odds shown before the game, hidden again",
         [](CountingGame& g) {
             g.game.SetOddsShown(true);
             g.game.SetOddsShown(false);
             g.store.Slots[1] = TallGrid.Board();
             g.game.NewGame();
             SetMines(g.game.MutableState(), GridMines);
         },
         false},
        {"the odds shown from before the game",
         [](CountingGame& g) {
             g.game.SetOddsShown(true);
             g.store.Slots[1] = TallGrid.Board();
             g.game.NewGame();
             SetMines(g.game.MutableState(), GridMines);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CountingGame g;
        g.Start();
        c.Use(g);
        g.view.Take();
        g.view.counted.clear();
        EXPECT_EQ(g.game.Assisted(), c.Assisted);
        WinByMouse(g);
        EXPECT_EQ(Asked(g), !c.Assisted);
        ASSERT_EQ(g.view.counted.size(), 1u);
        EXPECT_TRUE(g.view.counted[0].Won);
    }
}

TEST(LookBackTest, NamesTheUncertainMovesOfTheRecordedGame) {
    HandMade g;
    g.game.OpenCell(4);  // 3 of the 19 untouched cells are mines: 16 %
    g.game.OpenCell(5);  // certain
    g.game.OpenCell(3);  // certainly a mine
    g.game.OpenCell(6);  // after the end: not a move
    EXPECT_EQ(g.game.Moves(),
              (std::vector<PlayedMove>{CellBit(1), CellBit(4), CellBit(5), CellBit(3)}));
    const GameReview review = g.game.LookBack();
    ASSERT_EQ(review.Risky.size(), 3u);
    // Nothing was known before the first move: every cell 10/42.
    EXPECT_EQ(review.Risky[0], (MoveReview{1, 1, 24, false, 1, 24}));
    EXPECT_EQ(review.Risky[1], (MoveReview{2, 4, 16, false, 4, 16}));
    // Cell 10 was certainly safe then.
    EXPECT_EQ(review.Risky[2], (MoveReview{4, 3, 100, true, 10, 0}));
    EXPECT_TRUE(review.NeededGuess);
    // Asked after the end, it is no help any more.
    EXPECT_FALSE(g.game.Assisted());
}

TEST(LookBackTest, OpeningAroundIsOneMoveOfItsCoveredNeighbours) {
    HandMade g;
    g.game.CycleMark(3);
    g.game.OpenCell(10);   // shows 2: mines 9 and 16
    g.game.OpenAround(2);  // nothing covered around it: no move
    g.game.CycleMark(4);
    g.game.CycleMark(11);   // two wrong flags next to 10
    g.game.OpenAround(10);  // opens 9 and 16: lost
    EXPECT_EQ(g.game.Moves(), (std::vector<PlayedMove>{CellBit(1), CellBit(10), Cells({9, 16})}));
    const GameReview review = g.game.LookBack();
    ASSERT_FALSE(review.Risky.empty());
    EXPECT_EQ(review.Risky.back().Move, 3);
    EXPECT_EQ(review.Risky.back().Cell, 9);
    EXPECT_TRUE(review.Risky.back().Mined);
}

TEST(RepeatBoardTest, SameMinesFreshStartNeverCountedNorEntered) {
    CountingGame g;
    g.store.Slots[1] = TallGrid.Board();
    g.game.NewGame();
    const int32_t start = g.game.FocusCell();
    const CellArray<bool> mines = g.game.State().Mined;
    const SlotArray ring = g.store.Slots;
    g.game.OpenCell(start);
    g.game.MutableState().Seconds = 20;
    g.view.counted.clear();

    g.game.RepeatBoard();
    // The game left for it counts as any left game does.
    EXPECT_EQ(g.view.counted, (std::vector<CountedGame>{{PlayMode::Normal, false, 20}}));
    const GameState& s = g.game.State();
    EXPECT_TRUE(s.Mined == mines);
    EXPECT_EQ(s.GameBoard.Points[1].X, TallGrid.Board().Points[1].X);
    EXPECT_EQ(g.game.FocusCell(), start);
    EXPECT_FALSE(s.GameOver);
    EXPECT_EQ(s.Seconds, 0);
    EXPECT_EQ(s.SafeLeft, CellCount - MineCount);
    for (int32_t c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(s.CellState[c], TCellState::csCovered);
    }
    EXPECT_TRUE(g.game.Repeated());
    EXPECT_TRUE(g.game.Moves().empty());
    EXPECT_TRUE(g.store.Slots == ring);  // no board taken from the ring

    // Won: neither the statistics nor a best time.
    g.view.counted.clear();
    g.view.Take();
    WinByMouse(g);
    EXPECT_TRUE(g.view.counted.empty());
    EXPECT_FALSE(Asked(g));

    // Lost, and left after an opened cell: not counted either.
    g.game.RepeatBoard();
    g.game.OpenCell(start);
    g.game.RepeatBoard();
    for (int32_t c = 1; !g.game.State().GameOver; ++c) {
        g.game.OpenCell(c);
    }
    EXPECT_TRUE(g.view.counted.empty());

    // The next new game is an ordinary one again.
    g.store.Slots[1] = TallGrid.Board();
    g.game.NewGame();
    EXPECT_FALSE(g.game.Repeated());
    g.game.OpenCell(g.game.FocusCell());
    g.game.LeaveGame();
    EXPECT_EQ(g.view.counted.size(), 1u);
}

TEST(RepeatBoardTest, NothingBeforeTheFirstGame) {
    CountingGame g;
    g.game.RepeatBoard();
    EXPECT_TRUE(g.game.State().GameOver);
    EXPECT_TRUE(g.view.calls.empty());
}

}  // namespace
}  // namespace zandvonk::test_support
