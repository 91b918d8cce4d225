// New games without guessing: the mines they choose, the boards they move
// on to, what stops their search, what the window may do meanwhile, the list
// their wins go to, and a long run of them won by the solver alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game_state/mine_placement.h"
#include "solver/placement_search.h"
#include "solver/solver.h"
#include "support/brute_force_play.h"
#include "support/generated_boards.h"

namespace zandvonk::test_support {
namespace {

using test_support::BruteForcePlayByReasoning;

const std::vector<TMinefield>& Boards() {
    static const std::vector<TMinefield> boards = GeneratedBoards(3000, 30);
    return boards;
}

// A board of lone cells: the start cell shows 0 and tells nothing, so every
// placement needs a guess.
TMinefield Hopeless() {
    TMinefield board;
    board.Ready = 1;
    return board;
}

TMinefield Ready(TMinefield board) {
    board.Ready = 1;
    return board;
}

// Ten mines, none on the start cell, and a game that the brute force wins by
// reasoning alone from there.
::testing::AssertionResult DealtWithoutGuessing(const GameState& s) {
    const int32_t start = SafeCornerCell(s.GameBoard);
    const CellSet mines = CellsWhere(s.Mined);
    if (start == 0 || CellsIn(mines) != MineCount || HasCell(mines, start)) {
        return ::testing::AssertionFailure()
               << CellsIn(mines) << " mines, start cell " << start << " mined or missing";
    }
    if (!BruteForcePlayByReasoning(MakeNeighbourSets(s.GameBoard), mines, start).Won) {
        return ::testing::AssertionFailure() << "the brute force needs a guess";
    }
    return ::testing::AssertionSuccess();
}

class WithoutGuessingTest : public GameFixture {
protected:
    WithoutGuessingTest() { game.SetPlayMode(PlayMode::WithoutGuessing); }
};

TEST_F(WithoutGuessingTest, ChosenMinesNeedNoGuessAndSpareTheStartCell) {
    view.logPendingEvents = true;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeededRandom mines(seed);
        Game g(view, ring, mines, records);
        g.SetPlayMode(PlayMode::WithoutGuessing);
        const TMinefield& board = Boards()[seed % Boards().size()];
        store.Slots[1] = Ready(board);
        view.Take();
        g.NewGame();

        const GameState& s = g.State();
        EXPECT_EQ(s.GameBoard, static_cast<const TBoard&>(board));
        EXPECT_TRUE(DealtWithoutGuessing(s));
        EXPECT_EQ(s.MinesPlaced, MineCount);
        EXPECT_EQ(s.SafeLeft, CellCount - MineCount);
        EXPECT_FALSE(s.GameOver);
        EXPECT_EQ(g.GameMode(), PlayMode::WithoutGuessing);
        EXPECT_EQ(store.Slots[1].Ready, 0);
        // The designed steps, with the search under the hourglass: the window's
        // events come only between the hourglass and the new board.
        Calls calls = view.Take();
        std::erase(calls, "ProcessPendingEvents");
        EXPECT_EQ(calls, NewGameCalls);
    }
}

// The window's events come by the clock: whenever SearchEventInterval has
// passed since the last time, looked at after each placement; once more
// when a board is given up; and once as the ring is looked through from its
// first, now empty, slot. A clock that moves on by `step` at each look.
TEST_F(WithoutGuessingTest, AfterItsPlacementsOnOneBoardTheNextBoardIsTaken) {
    using std::chrono::milliseconds;
    struct Case {
        milliseconds step;
        int events;  // while the second board waits
    };
    const int interval = static_cast<int>(SearchEventInterval.count());
    const Case cases[] = {
        {milliseconds(0), 2},  // a fast machine: no interval is ever over
        {milliseconds(1), (PlacementsPerBoard - 1) / interval + 2},
        {SearchEventInterval, PlacementsPerBoard - 1 + 2},  // slow placements: after each one
        {5 * SearchEventInterval, PlacementsPerBoard - 1 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step.count() << " ms");
        SeededRandom mines(1);
        Game g(view, ring, mines, records);
        g.SetPlayMode(PlayMode::WithoutGuessing);
        std::chrono::steady_clock::time_point now{};
        g.SetSearchClock([&] { return now += c.step; });
        store.Slots[1] = Hopeless();
        store.Slots[2] = Ready(Boards()[0]);
        int whileSecondWaits = 0;
        view.onPendingEvents = [&] { whileSecondWaits += store.Slots[2].Ready; };

        g.NewGame();

        EXPECT_EQ(g.State().GameBoard, static_cast<const TBoard&>(Boards()[0]));
        EXPECT_TRUE(DealtWithoutGuessing(g.State()));
        EXPECT_EQ(store.Slots[2].Ready, 0);
        EXPECT_EQ(whileSecondWaits, c.events);
    }
}

TEST_F(WithoutGuessingTest, AStopRequestEndsTheSearchAndKeepsTheGameOnScreen) {
    game.SetPlayMode(PlayMode::Normal);
    GameState& s = StartGrid({3, 9, 16, 17, 22, 28, 33, 36, 38, 41});
    s.CellState[2] = TCellState::csFlagged;
    const GameState before = s;
    game.SetPlayMode(PlayMode::WithoutGuessing);
    store.Slots[1] = Hopeless();
    store.Slots[2] = Ready(Boards()[0]);
    view.onPendingEvents = [&] { ring.RequestStop(); };

    game.NewGame();

    EXPECT_EQ(view.pendingEventCalls, 1);
    EXPECT_EQ(view.Take(), (Calls{"RaiseFaceButton", "BusyCursor", "NormalCursor"}));
    EXPECT_EQ(s.GameBoard, before.GameBoard);
    EXPECT_EQ(s.Mined, before.Mined);
    EXPECT_EQ(s.CellState, before.CellState);
    EXPECT_FALSE(s.GameOver);
    EXPECT_EQ(game.GameMode(), PlayMode::Normal);
    EXPECT_EQ(store.Slots[2].Ready, 1);
}

// F2 while the mines are searched is the game searched for: no second game
// is dealt inside the search. The game on screen can be played meanwhile,
// and the search leaves it alone until its deal replaces it.
TEST_F(WithoutGuessingTest, ANewGameAskedForDuringTheSearchIsTheOneSearchedFor) {
    store.Slots[1] = Ready(Boards()[1]);
    game.NewGame();
    const CellArray<bool> onScreen = game.State().Mined;
    store.Slots[2] = Hopeless();
    int depth = 0;
    int deepest = 0;
    int events = 0;
    bool leftAlone = true;
    view.onPendingEvents = [&] {
        deepest = std::max(deepest, ++depth);
        if (++events == 1) {
            game.NewGame();
            // The player opens the start cell of the game on screen.
            game.OpenCell(SafeCornerCell(game.State().GameBoard));
        } else {
            const GameState& s = game.State();
            leftAlone = leftAlone && s.GameBoard == static_cast<const TBoard&>(Boards()[1]) &&
                        s.Mined == onScreen && s.SafeLeft < CellCount - MineCount;
            if (!ring.AnyFull()) {
                store.Slots[3] = Ready(Boards()[2]);  // the generator's next board
            }
        }
        --depth;
    };
    view.Take();

    game.NewGame();

    EXPECT_EQ(deepest, 1) << "a new game was dealt inside the search";
    EXPECT_TRUE(leftAlone);
    EXPECT_EQ(game.State().GameBoard, static_cast<const TBoard&>(Boards()[2]));
    EXPECT_TRUE(DealtWithoutGuessing(game.State()));
    Calls expected = {"RaiseFaceButton", "BusyCursor", "DrawBoard(0)"};  // the opened start cell
    expected.insert(expected.end(), NewGameCalls.begin() + 2, NewGameCalls.end());
    EXPECT_EQ(view.Take(), expected);
}

// Switching the mode asks for a new game, also while a new game waits for a
// board or searches its mines; that one then gives way to a game of the new
// mode, which stays. A board the old mode's wait ended with goes unused: its
// game would have had the old mode's mines.
TEST_F(WithoutGuessingTest, AModeChangeMeanwhileLeavesTheNewModesGame) {
    for (const PlayMode from : {PlayMode::WithoutGuessing, PlayMode::Normal}) {
        const PlayMode to = from == PlayMode::Normal ? PlayMode::WithoutGuessing : PlayMode::Normal;
        SCOPED_TRACE(from == PlayMode::Normal ? "from normal" : "from without guessing");
        SetStoreDefaults(store);
        game.SetPlayMode(from);
        // Without guessing the search goes on over a hopeless board; a normal
        // new game waits for a board.
        if (from == PlayMode::WithoutGuessing) {
            store.Slots[1] = Hopeless();
        }
        int events = 0;
        view.onPendingEvents = [&] {
            if (++events == 1) {
                store.Slots[2] = Ready(Boards()[3]);
                game.SetPlayMode(to);
                game.NewGame();
            } else if (!ring.AnyFull()) {
                store.Slots[3] = Ready(Boards()[4]);  // the generator's next board
            }
        };
        view.Take();

        game.NewGame();

        const TMinefield& dealt = from == PlayMode::Normal ? Boards()[4] : Boards()[3];
        EXPECT_EQ(game.State().GameBoard, static_cast<const TBoard&>(dealt));
        EXPECT_EQ(game.GameMode(), to);
        if (to == PlayMode::WithoutGuessing) {
            EXPECT_TRUE(DealtWithoutGuessing(game.State()));
        }
        Calls expected = {"RaiseFaceButton", "BusyCursor"};
        expected.insert(expected.end(), NewGameCalls.begin(), NewGameCalls.end());
        EXPECT_EQ(view.Take(), expected);
        EXPECT_FALSE(ring.AnyFull());
        if (from == PlayMode::WithoutGuessing) {
            // The search gave up at once: after the new game's own look at
            // the empty first slot, no further events and no further board.
            EXPECT_EQ(events, 2);
        }
    }
}

// A win goes to the list of the mode its game was set up in, whatever the
// mode is by then, and the other list stays as it was.
TEST_F(WithoutGuessingTest, AWinGoesToTheListOfItsGamesMode) {
    struct Case {
        PlayMode setUp;
        PlayMode atWin;
    };
    for (const Case c : {Case{PlayMode::WithoutGuessing, PlayMode::WithoutGuessing},
                         Case{PlayMode::WithoutGuessing, PlayMode::Normal},
                         Case{PlayMode::Normal, PlayMode::WithoutGuessing}}) {
        const bool inMode = c.setUp == PlayMode::WithoutGuessing;
        SCOPED_TRACE(std::string(inMode ? "set up without guessing" : "set up normally") +
                     (c.atWin == PlayMode::WithoutGuessing ? ", mode on" : ", mode off"));
        SetStoreDefaults(store);
        ResetScores(modeScores);
        store.Slots[1] = Ready(Boards()[5]);
        game.SetPlayMode(c.setUp);
        game.NewGame();
        game.SetPlayMode(c.atWin);
        game.MutableState().Seconds = 42;
        view.answers.push_back("Zeker");
        view.Take();

        game.EnterBestTime();

        const std::string list = inMode ? "(WithoutGuessing)" : "";
        EXPECT_EQ(view.Take(),
                  (Calls{"AskName", "BestTimesChanged" + list, "ShowBestTimes" + list}));
        const ScoreList& won = inMode ? modeScores : store.Scores;
        const ScoreList& other = inMode ? store.Scores : modeScores;
        EXPECT_EQ(won[1].Seconds, 42);
        EXPECT_EQ(won[1].Name(), "Zeker");
        EXPECT_EQ(highlightRank, 1);
        ScoreList defaults;
        ResetScores(defaults);
        EXPECT_EQ(other, defaults);
    }
}

// Hundreds of new games over many boards, one random source throughout, each
// played through the game's own rules by the solver alone: from the start
// cell, every certainly safe cell, round after round, until the game is won.
TEST_F(WithoutGuessingTest, EveryGameOfALongRunIsWonByTheSolverAlone) {
    constexpr int Games = 400;
    std::size_t next = 0;
    std::set<double> boardsPlayed;
    int rounds = 0;
    for (int g = 1; g <= Games; ++g) {
        SCOPED_TRACE("game " + std::to_string(g));
        for (int k = 1; k <= SlotCount; ++k) {
            if (store.Slots[k].Ready == 0) {
                store.Slots[k] = Ready(Boards()[next++ % Boards().size()]);
            }
        }
        game.NewGame();
        const GameState& s = game.State();
        ASSERT_FALSE(s.GameOver);
        boardsPlayed.insert(s.GameBoard.Points[1].X + s.GameBoard.Points[1].Y / 1024);

        const NeighbourSets neighbours = MakeNeighbourSets(s.GameBoard);
        game.OpenCell(SafeCornerCell(s.GameBoard));
        while (!s.GameOver) {
            VisiblePosition position;
            for (int32_t c = 1; c <= CellCount; ++c) {
                if (s.CellState[c] == TCellState::csOpened) {
                    position.Opened |= CellBit(c);
                    position.Count[c] = CountMinedNeighbours(s, c);
                }
            }
            const CellSet safe = SolvePosition(neighbours, position, s.MinesPlaced).Safe;
            ASSERT_NE(safe, 0u) << "a guess is needed with " << s.SafeLeft << " safe cells left";
            for (CellSet rest = safe; rest != 0; rest &= rest - 1) {
                game.OpenCell(LowestCell(rest));
            }
            ++rounds;
        }
        ASSERT_TRUE(s.GameWon);
        view.Take();
    }
    EXPECT_EQ(boardsPlayed.size(), Boards().size());
    std::printf("%d games on %zu boards, %d rounds of certainly safe cells\n", Games,
                boardsPlayed.size(), rounds);
}

}  // namespace
}  // namespace zandvonk::test_support
