#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "generator/take_board.h"

namespace zandvonk::test_support {
namespace {

using NewGameTest = GameFixture;

int32_t MinedCount(const GameState& s) {
    int32_t n = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        n += s.Mined[c] ? 1 : 0;
    }
    return n;
}

TEST_F(NewGameTest, SetsUpAFreshGameInTheDesignedOrder) {
    const TMinefield grid = TallGrid.Board();
    store.Slots[2] = grid;
    store.Slots[3] = grid;
    store.Slots[3].Points[1].X = 1.0;  // tells the slots apart
    GameState& s = game.MutableState();
    // Leftovers of a game in progress, which the new game discards.
    s.CellState[5] = TCellState::csFlagged;
    s.CellState[6] = TCellState::csQuestion;
    s.Seconds = 77;
    s.ClockRunning = true;
    s.HotCell = 9;
    s.FalseFlags = 3;
    s.GameWon = true;
    s.ChordMode = true;
    s.QuestionMarks = false;

    game.NewGame();

    Calls expected = NewGameCalls;
    EXPECT_EQ(view.Take(), expected);
    EXPECT_EQ(view.pendingEventCalls, 1);  // slot 1 was empty, slot 2 taken
    EXPECT_EQ(store.Slots[2].Ready, 0);
    EXPECT_EQ(store.Slots[3].Ready, 1);
    EXPECT_EQ(s.GameBoard, static_cast<const TBoard&>(grid));
    EXPECT_EQ(MinedCount(s), 10);
    EXPECT_FALSE(s.Mined[1]);  // the top-left cell
    for (int32_t c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(s.CellState[c], TCellState::csCovered);
    }
    EXPECT_EQ(s.MinesPlaced, 10);
    EXPECT_EQ(s.MinesUnflagged, 10);
    EXPECT_EQ(s.FalseFlags, 0);
    EXPECT_EQ(s.SafeLeft, 32);
    EXPECT_EQ(s.Seconds, 0);
    EXPECT_FALSE(s.ClockRunning);
    EXPECT_EQ(s.HotCell, 0);
    EXPECT_FALSE(s.GameOver);
    EXPECT_FALSE(s.GameWon);
    // Options and gesture flags are not the game's to reset.
    EXPECT_TRUE(s.ChordMode);
    EXPECT_FALSE(s.QuestionMarks);
}

// A flood of F2 while no board is ready: each is the game already awaited,
// so none waits inside the first (which ran the stack out), and the one
// board that comes sets up one game.
TEST_F(NewGameTest, NewGamesAskedForDuringTheWaitAreTheOneComing) {
    constexpr int Flood = 300;  // the wait sleeps a few ms every three looks
    TMinefield board = TallGrid.Board();
    board.Points[1].X = 11.0;
    int depth = 0;
    int deepest = 0;
    int asked = 0;
    view.onPendingEvents = [&] {
        deepest = std::max(deepest, ++depth);
        // Nested, the waits would go on for ever without a board.
        if (asked == Flood || depth > 1) {
            store.Slots[3] = board;  // the generator's board
        } else {
            ++asked;
            game.NewGame();
        }
        --depth;
    };

    game.NewGame();

    EXPECT_EQ(deepest, 1) << "a new game waited inside another";
    EXPECT_EQ(asked, Flood);
    EXPECT_EQ(view.Take(), NewGameCalls);
    EXPECT_EQ(game.State().GameBoard, static_cast<const TBoard&>(board));
    EXPECT_FALSE(ring.AnyFull());
    EXPECT_FALSE(game.State().GameOver);

    // Once it is set up, a new game is a new game again.
    store.Slots[1] = TallGrid.Board();
    game.NewGame();
    EXPECT_EQ(view.Take(), NewGameCalls);
    EXPECT_EQ(game.State().GameBoard, static_cast<const TBoard&>(TallGrid.Board()));
}

TEST_F(NewGameTest, StoppedRingWithoutBoardsKeepsTheOldGame) {
    // Waiting on would never end once the generator is gone.
    GameState& s = StartGrid({3, 9, 16, 17, 22, 28, 33, 36, 38, 41});
    s.CellState[2] = TCellState::csFlagged;
    ring.RequestStop();
    game.NewGame();
    EXPECT_EQ(view.Take(), (Calls{"RaiseFaceButton", "BusyCursor", "NormalCursor"}));
    EXPECT_EQ(s.CellState[2], TCellState::csFlagged);
    EXPECT_FALSE(s.GameOver);

    TBoard untouched;
    untouched.Points[1].X = 5.0;
    TBoard board = untouched;
    EXPECT_FALSE(TakeBoard(
        ring, [&] { view.ProcessPendingEvents(); }, board));
    EXPECT_EQ(board, untouched);
}

// PlaceMines: the scripted draws try the candidates for the safe cell first,
// so whichever candidate is chosen as safe is the one left without a mine;
// the other mines come from a seeded source.
struct SafeCellCase {
    const char* name;
    std::vector<std::pair<int32_t, double>> corners;  // cells on top and left, seed X
    int32_t safe;
    friend void PrintTo(const SafeCellCase& c, std::ostream* os) { *os << c.name; }
};

class SafeCellTest : public GameFixture, public ::testing::WithParamInterface<SafeCellCase> {};

TEST_P(SafeCellTest, ChoosesTheLeftmostCornerCell) {
    const SafeCellCase& tc = GetParam();
    GameState& s = game.MutableState();
    s.GameBoard = TallGrid.Board();
    s.GameBoard.Adjacent[1][BorderLeft] = 0;  // no corner cell unless listed
    std::vector<int32_t> draws;
    for (auto [cell, x] : tc.corners) {
        s.GameBoard.Adjacent[cell][BorderTop] = 1;
        s.GameBoard.Adjacent[cell][BorderLeft] = 1;
        s.GameBoard.Points[cell].X = x;
        draws.push_back(cell - 1);
    }
    ScriptedRandom scripted(draws);
    SeededRandom rest(12345);
    scripted.more = [&rest](int32_t n) { return rest.Random(n); };
    Game placing(view, ring, scripted, records);
    placing.MutableState().GameBoard = s.GameBoard;

    EXPECT_EQ(placing.PlaceMines(), 10);

    const GameState& p = placing.State();
    EXPECT_FALSE(p.Mined[tc.safe]);
    for (auto [cell, x] : tc.corners) {
        EXPECT_EQ(p.Mined[cell], cell != tc.safe) << cell;
    }
    EXPECT_EQ(MinedCount(p), 10);
}

INSTANTIATE_TEST_SUITE_P(
    NewGame, SafeCellTest,
    ::testing::Values(SafeCellCase{"OneCandidate", {{8, 40.0}}, 8},
                      SafeCellCase{"SmallerXWins", {{3, 30.0}, {9, 20.0}}, 9},
                      SafeCellCase{"EqualXLowerIndex", {{9, 20.0}, {4, 20.0}, {12, 25.0}}, 4}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(NewGameTest, WithoutACornerCellARandomCellIsSafe) {
    TBoard board = TallGrid.Board();
    board.Adjacent[1][BorderLeft] = 0;
    // First draw: safe cell 5. Then mine draws that hit 5 twice before
    // landing on 1..10 without 5.
    ScriptedRandom scripted({4, 4, 4, 0, 1, 2, 3, 5, 6, 7, 8, 9, 10});
    Game placing(view, ring, scripted, records);
    placing.MutableState().GameBoard = board;
    EXPECT_EQ(placing.PlaceMines(), 10);
    const GameState& p = placing.State();
    EXPECT_FALSE(p.Mined[5]);
    for (int32_t c : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
        EXPECT_TRUE(p.Mined[c]) << c;
    }
    EXPECT_EQ(scripted.Draws(), 13);
}

TEST_F(NewGameTest, TenMinesNeverOnTheSafeCell) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeededRandom seeded(seed);
        Game placing(view, ring, seeded, records);
        placing.MutableState().GameBoard = TallGrid.Board();
        placing.PlaceMines();
        ASSERT_EQ(MinedCount(placing.State()), 10) << "seed " << seed;
        ASSERT_FALSE(placing.State().Mined[1]) << "seed " << seed;
    }
}

}  // namespace
}  // namespace zandvonk::test_support
