// The statistics: which games count and how, and the arithmetic of the
// counts and streaks.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "game/counted_game.h"
#include "game/counting_game.h"
#include "support/generated_boards.h"

namespace zandvonk {

// GoogleTest finds this by argument-dependent lookup, so it stands in zandvonk and not in the test
// namespace below. A failed comparison then reads "normal, won in 57 s" instead of raw bytes.
void PrintTo(const CountedGame& g, std::ostream* os) {
    *os << (g.Mode == PlayMode::WithoutGuessing ? "without guessing" : "normal")
        << (g.Won ? ", won in " : ", not won at ") << g.Seconds << " s";
}

namespace test_support {
namespace {

constexpr CountedGame NormalLost{PlayMode::Normal, false, 0};

// Play gets a game that has already been started. Expected is the whole list of counted games in
// order, so an empty list claims that nothing was counted.
struct CountCase {
    const char* Name;
    std::function<void(CountingGame&)> Play;
    std::vector<CountedGame> Expected;
};

TEST(CountedGamesTest, WhichGamesCount) {
    const CountCase cases[] = {
        {"won, with its seconds",
         [](CountingGame& g) {
             // The clock is set by hand, so the 57 in the expected entry can only come from the
             // state at the moment of winning.
             g.game.MutableState().Seconds = 57;
             g.OpenAllSafe();
         },
         {{PlayMode::Normal, true, 57}}},
        {"lost on a mine",
         [](CountingGame& g) {
             g.game.OpenCell(2);
             g.game.OpenCell(3);
         },
         {NormalLost}},
        {"lost on the very first cell", [](CountingGame& g) { g.game.OpenCell(3); }, {NormalLost}},
        {"lost opening around a wrong flag",
         [](CountingGame& g) {
             // The mine is in cell 3, but the flag goes on cell 8. That flag lets opening around
             // cell 2 go ahead, and it opens the mine.
             g.game.OpenCell(2);
             g.game.CycleMark(8);
             g.game.OpenAround(2);
         },
         {NormalLost}},
        {"opening around that opens nothing counts nothing",
         [](CountingGame& g) {
             // The same move without a flag beside cell 2: nothing opens, the game goes on, and so
             // there is no end to count.
             g.game.OpenCell(2);
             g.game.OpenAround(2);
         },
         {}},
        {"left for a new game after an opened cell",
         [](CountingGame& g) {
             g.game.OpenCell(2);
             g.game.MutableState().Seconds = 12;
             // NewGame gives up the old game only when it finds a board, so the slot is filled
             // first. The 12 seconds belong to the game being left.
             g.store.Slots[1] = TallGrid.Board();
             g.game.NewGame();
         },
         {{PlayMode::Normal, false, 12}}},
        {"left for a new game with flags and a running clock only",
         [](CountingGame& g) {
             // Neither a running clock nor flags make a game count when it is left; it takes an
             // opened cell.
             g.game.MutableState().ClockRunning = true;
             g.game.CycleMark(3);
             g.game.CycleMark(9);
             g.store.Slots[1] = TallGrid.Board();
             g.game.NewGame();
         },
         {}},
        {"left at the close after an opened cell, once",
         [](CountingGame& g) {
             g.game.OpenCell(1);
             g.game.LeaveGame();
             // The second call must add no entry, so leaving twice still gives one loss.
             g.game.LeaveGame();
         },
         {NormalLost}},
        {"left at the close before any", [](CountingGame& g) { g.game.LeaveGame(); }, {}},
        {"a new game after a loss counts nothing more",
         [](CountingGame& g) {
             // The loss is counted here, at once. NewGame must not count it again, and LeaveGame
             // then leaves a new game in which no cell was opened.
             g.game.OpenCell(3);
             g.store.Slots[1] = TallGrid.Board();
             g.game.NewGame();
             g.game.LeaveGame();
         },
         {NormalLost}},
        {"a new game that finds no board keeps the game, uncounted",
         [](CountingGame& g) {
             g.game.OpenCell(2);
             // No slot was filled, and the stop request lets NewGame return without a board. The
             // game with cell 2 open is still running, so counting it now would be too early.
             g.ring.RequestStop();
             g.game.NewGame();
         },
         {}},
        {"the game's own mode, not the one chosen for the next games",
         [](CountingGame& g) {
             g.game.OpenCell(2);
             g.game.SetPlayMode(PlayMode::WithoutGuessing);
             g.game.LeaveGame();
         },
         {NormalLost}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh game for each case, so that entries counted in one cannot show up in the next.
        CountingGame g;
        g.Start();
        c.Play(g);
        EXPECT_EQ(g.view.counted, c.Expected);
    }
}

// Counted once the end shows, before the best-time entry that follows a
// winning release; and the window learns that the game no longer runs.
TEST(CountedGamesTest, AnEndIsCountedAfterItsRedrawAndBeforeTheBestTime) {
    CountingGame g;
    g.Start();
    // Opens every safe cell except 42, which leaves the game one click from being won.
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (!g.game.State().Mined[c] && c != 42) {
            g.game.OpenCell(c);
        }
    }
    // Drops the calls logged by the opening moves, so that the next Take holds only the winning
    // click.
    g.view.Take();
    const Pixel last = SeedPixel(g.game.State().GameBoard, 42);
    g.game.Image1MouseDown({true, false, false}, last.X, last.Y);
    g.game.Image1MouseUp({}, last.X, last.Y);
    std::vector<std::string> calls = g.view.Take();
    // Stops the test on a wrong count, because begin() + 5 below would run past the end of a
    // shorter list. The 11 calls are 5 from the press and the start of the release, then the 6
    // compared here.
    ASSERT_EQ(calls.size(), 11u) << ::testing::PrintToString(calls);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 5, calls.end()),
              (std::vector<std::string>{"DrawBoard(0)", "GameCounted(won)", "GameEnded", "AskName",
                                        "BestTimesChanged", "ShowBestTimes"}));

    g.store.Slots[1] = TallGrid.Board();
    g.game.NewGame();
    EXPECT_EQ(g.view.Take().back(), "GameRunning");
}

TEST(CountedGamesTest, AGameWithoutGuessingCountsInItsMode) {
    CountingGame g;
    TMinefield board = GeneratedBoards(3000, 1)[0];
    board.Ready = 1;
    g.store.Slots[1] = board;
    // Chosen before NewGame, since a game keeps the mode it was started in.
    g.game.SetPlayMode(PlayMode::WithoutGuessing);
    g.game.NewGame();
    ASSERT_FALSE(g.game.State().GameOver);
    int32_t mine = 1;
    // The layout comes from the generator, so the mine has to be looked up. Opening it as the
    // first move gives a loss at 0 seconds.
    while (!g.game.State().Mined[mine]) {
        ++mine;
    }
    g.game.OpenCell(mine);
    EXPECT_EQ(g.view.counted, (std::vector<CountedGame>{{PlayMode::WithoutGuessing, false, 0}}));
}

// Names the five numbers by position: games played, games won, current streak, longest streak, and
// the seconds of the won games added up.
ModeStatistics Counts(int32_t played, int32_t won, int32_t current, int32_t longest,
                      int32_t seconds) {
    return {played, won, current, longest, seconds};
}

// Both modes are compared in every case, so a game counted under the wrong mode fails even where
// only one mode was played.
struct ArithmeticCase {
    const char* Name;
    std::vector<CountedGame> Games;
    ModeStatistics Normal;
    ModeStatistics WithoutGuessing;
};

TEST(CountGameTest, CountsAndStreaks) {
    constexpr PlayMode N = PlayMode::Normal;
    constexpr PlayMode G = PlayMode::WithoutGuessing;
    // In the case where a loss ends the streak, the current streak runs 1, 2, 0, 1 and the longest
    // stays 2. The seconds are 10 + 20 + 7 = 37; the lost game's 5 are left out.
    const ArithmeticCase cases[] = {
        {"nothing", {}, {}, {}},
        {"one win", {{N, true, 40}}, Counts(1, 1, 1, 1, 40), {}},
        {"one loss", {{N, false, 40}}, Counts(1, 0, 0, 0, 0), {}},
        {"three wins", {{N, true, 10}, {N, true, 20}, {N, true, 30}}, Counts(3, 3, 3, 3, 60), {}},
        {"a loss ends the streak, the longest stays",
         {{N, true, 10}, {N, true, 20}, {N, false, 5}, {N, true, 7}},
         Counts(4, 3, 1, 2, 37),
         {}},
        {"a new streak longer than the old",
         {{N, true, 1}, {N, false, 0}, {N, true, 1}, {N, true, 1}, {N, true, 1}},
         Counts(5, 4, 3, 3, 4),
         {}},
        {"the modes apart: a loss in one leaves the other's streak",
         {{N, true, 10}, {G, false, 3}, {N, true, 20}, {G, true, 99}},
         Counts(2, 2, 2, 2, 30),
         Counts(2, 1, 1, 1, 99)},
        {"a win at the clock's end", {{G, true, 999}}, {}, Counts(1, 1, 1, 1, 999)},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StatisticsRecord record;
        for (const CountedGame& game : c.Games) {
            CountGame(record, game);
            // Checked after each game and not just at the end, so a record that is unsound only in
            // between is caught too.
            EXPECT_TRUE(IsSound(record));
        }
        EXPECT_EQ(record.Normal, c.Normal);
        EXPECT_EQ(record.WithoutGuessing, c.WithoutGuessing);
    }
}

// A file may come with counts at the top of their range; they stay there,
// and stay sound, instead of wrapping to negative numbers.
TEST(CountGameTest, CountsAtTheTopStopThere) {
    constexpr int32_t Top = std::numeric_limits<int32_t>::max();
    StatisticsRecord record;
    // The seconds start 10 below the top, so adding 500 would overflow; they must stop at the top,
    // like the counts already there.
    record.Normal = Counts(Top, Top, Top, Top, Top - 10);
    CountGame(record, {PlayMode::Normal, true, 500});
    EXPECT_EQ(record.Normal, Counts(Top, Top, Top, Top, Top));
    // A loss still resets the current streak to 0 while the played count stays at its top.
    CountGame(record, {PlayMode::Normal, false, 0});
    EXPECT_EQ(record.Normal, Counts(Top, Top, 0, Top, Top));
    EXPECT_TRUE(IsSound(record));
}

}  // namespace
}  // namespace test_support
}  // namespace zandvonk
