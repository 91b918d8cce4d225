/*
 * These tests check the rules of play on small hand-made boards, where the test chooses both the
 * mines and which cells touch. The usual path is to start such a board, force cell states, call
 * RecountState so that the counters agree with them, make one move, and then compare the cells,
 * the counters and the recorded screen calls. The screen calls are compared in order, so a change
 * in drawing order fails a test even when the state is right. view.Take() hands over the calls
 * made since the last Take, so a second Take covers just what came between.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace zandvonk::test_support {
namespace {

using RulesTest = GameFixture;

// Cell numbers run from 1 to CellCount. The result is a set, so expected cells can be compared
// without regard to the order in which they opened.
std::set<int32_t> CellsIn(const GameState& s, TCellState state) {
    std::set<int32_t> cells;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (s.CellState[c] == state) {
            cells.insert(c);
        }
    }
    return cells;
}

TEST_F(RulesTest, CountMinedNeighboursCountsCellsOnly) {
    GameState& s = StartHandMade({2, 3});
    Link(s.GameBoard, 1, 2);
    Link(s.GameBoard, 1, BorderTop);
    Link(s.GameBoard, 1, BorderLeft);
    // Mine 3 exists but is not linked, so it adds nothing; of the three links of cell 1 only the
    // one to mine 2 counts.
    EXPECT_EQ(CountMinedNeighbours(s, 1), 1);
    EXPECT_EQ(CountMinedNeighbours(s, 2), 0);  // a mine does not count itself
}

// Chain 1-2-3-4 with mine 5 beyond 4, and 6 off 3 with mine 7 beyond it:
// 1, 2, 3 have count 0, 4 and 6 count 1. Cell 8 is unlinked.
struct RegionCase {
    const char* name;
    // GoogleTest finds this friend by argument lookup and prints the row by its name instead of
    // its bytes.
    friend void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }
    // States forced onto cells before the move; they may include the cell that is then opened.
    std::map<int32_t, TCellState> marks;
    int32_t open;
    // The complete set of opened cells, the clicked one included; a cell too many fails as well as
    // one too few.
    std::set<int32_t> opened;
};

class RegionTest : public GameFixture, public ::testing::WithParamInterface<RegionCase> {};

// Runs once per row on the same board. Comparing SafeLeft with the size of the opened set catches
// a cell that is counted twice when the spread meets it by two ways.
TEST_P(RegionTest, OpensRegionAndFringeOnce) {
    const RegionCase& tc = GetParam();
    GameState& s = StartHandMade({5, 7});
    // Only the first pair names its type; the braces after it take that type from the deduction,
    // so the first must stay spelled out.
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}, {4, 5}, {3, 6}, {6, 7}}) {
        Link(s.GameBoard, a, b);
    }
    for (auto [c, state] : tc.marks) {
        s.CellState[c] = state;
    }
    RecountState(s);
    // Read after RecountState, so that the difference below comes from the move alone: in the
    // first row five cells open and SafeLeft must fall by 5.
    const int32_t safeBefore = s.SafeLeft;

    game.OpenCell(tc.open);

    EXPECT_EQ(CellsIn(s, TCellState::csOpened), tc.opened);
    EXPECT_EQ(s.SafeLeft, safeBefore - static_cast<int32_t>(tc.opened.size()));
    for (auto [c, state] : tc.marks) {
        // A question mark on the clicked cell itself is used up by the opening; marks elsewhere
        // must survive.
        if (c != tc.open) {
            EXPECT_EQ(s.CellState[c], state) << "mark on " << c << " must stay";
        }
    }
    // One redraw for the whole region, however many cells opened.
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(0)"});
    EXPECT_FALSE(s.GameOver);
}

// Opening 1 passes through the zeros 2 and 3 and reaches 4 and 6, which open but do not spread, so
// mines 5 and 7 stay shut. A mark on 2 cuts the chain right after 1. In the last row the spread
// starts at 3 and runs back to 2 and 1, so links must work both ways.
INSTANTIATE_TEST_SUITE_P(
    Rules, RegionTest,
    ::testing::Values(RegionCase{"ZeroSpreadsToFringe", {}, 1, {1, 2, 3, 4, 6}},
                      RegionCase{"NumberedCellOpensAlone", {}, 4, {4}},
                      RegionCase{
                          "QuestionOnZeroStopsSpread", {{2, TCellState::csQuestion}}, 1, {1}},
                      RegionCase{"FlagOnZeroStopsSpread", {{2, TCellState::csFlagged}}, 1, {1}},
                      RegionCase{"MarkedFringeStaysCovered",
                                 {{4, TCellState::csQuestion}, {6, TCellState::csFlagged}},
                                 1,
                                 {1, 2, 3}},
                      RegionCase{"QuestionMarkedCellOpensLikeCovered",
                                 {{3, TCellState::csQuestion}},
                                 3,
                                 {1, 2, 3, 4, 6}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RulesTest, FlaggedOrOpenedCellDoesNotOpen) {
    GameState& s = StartHandMade({5});
    s.CellState[1] = TCellState::csFlagged;
    s.CellState[2] = TCellState::csOpened;
    RecountState(s);
    // A full copy, since s refers to the live state and would change along with it.
    const GameState before = s;
    game.OpenCell(1);
    game.OpenCell(2);
    EXPECT_EQ(s.CellState, before.CellState);
    EXPECT_EQ(s.SafeLeft, before.SafeLeft);
    EXPECT_TRUE(view.Take().empty());
}

// One board holds each kind of cell a loss must treat differently: the opened mine, a flagged
// mine, a wrong flag, a question-marked mine, a covered mine and a covered safe cell.
TEST_F(RulesTest, OpeningAMineLosesAndShowsEveryMine) {
    GameState& s = StartHandMade({5, 7, 9, 10});
    s.CellState[7] = TCellState::csFlagged;   // flag on a mine stays a flag
    s.CellState[8] = TCellState::csFlagged;   // flag on a safe cell is shown wrong
    s.CellState[9] = TCellState::csQuestion;  // a question-marked mine shows as a mine
    RecountState(s);
    const int32_t unflagged = s.MinesUnflagged;
    const int32_t falseFlags = s.FalseFlags;
    const int32_t safeLeft = s.SafeLeft;

    game.OpenCell(5);

    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Lost)", "DrawBoard(0)"}));
    EXPECT_EQ(s.CellState[5], TCellState::csExploded);
    EXPECT_EQ(s.CellState[7], TCellState::csFlagged);
    EXPECT_EQ(s.CellState[8], TCellState::csWrongFlag);
    EXPECT_EQ(s.CellState[9], TCellState::csMineShown);
    EXPECT_EQ(s.CellState[10], TCellState::csMineShown);
    EXPECT_EQ(s.CellState[1], TCellState::csCovered);
    EXPECT_TRUE(s.GameOver);
    EXPECT_FALSE(s.GameWon);
    // A loss changes no counter.
    EXPECT_EQ(s.MinesUnflagged, unflagged);
    // Cell 8 now shows as a wrong flag, yet it still counts in FalseFlags as before.
    EXPECT_EQ(s.FalseFlags, falseFlags);
    EXPECT_EQ(s.SafeLeft, safeLeft);
}

TEST_F(RulesTest, LastSafeCellOpenedByRegionWins) {
    // Safe cells 1..32 in a chain; 32 touches mine 33, so it is the fringe.
    std::vector<int32_t> mines;
    // Ten mines fill all cells after the 32 safe ones, so opening the chain leaves no safe cell.
    for (int32_t c = 33; c <= 42; ++c) {
        mines.push_back(c);
    }
    GameState& s = StartHandMade(mines);
    // The last turn links 32 to mine 33, which gives 32 its count of 1; cells 1 to 31 have count 0
    // and carry the spread.
    for (int32_t c = 1; c < 33; ++c) {
        Link(s.GameBoard, c, c + 1);
    }
    // A win must turn this question mark into a flag too, like the covered mines.
    s.CellState[40] = TCellState::csQuestion;

    game.OpenCell(1);

    // The zero on the counter is not taken from MinesUnflagged, which is still 10 after the win.
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Won)", "DrawCounter(Mines,0)", "DrawBoard(0)"}));
    EXPECT_EQ(s.SafeLeft, 0);
    EXPECT_TRUE(s.GameWon);
    EXPECT_TRUE(s.GameOver);
    for (int32_t m : mines) {
        EXPECT_EQ(s.CellState[m], TCellState::csFlagged) << m;
    }
    EXPECT_EQ(s.MinesUnflagged, 10);  // the counts keep their values
}

// Cell 1 is opened with count 2: its neighbours are mines 2 and 3, safe 4
// (count 1 through mine 9), safe question-marked 5, and safe 6 with count 0
// that leads on to 7 and 8. Mine 20 lies elsewhere.
struct ChordCase {
    const char* name;
    friend void PrintTo(const ChordCase& c, std::ostream* os) { *os << c.name; }
    // Cells flagged before the move, rightly or wrongly; the rule compares their number with the
    // count of 2.
    std::vector<int32_t> flags;
    bool lost;
    std::set<int32_t> opened;  // on a loss: the exploded cells
};

class ChordTest : public GameFixture, public ::testing::WithParamInterface<ChordCase> {};

TEST_P(ChordTest, OpensAroundWhenFlagsMatch) {
    const ChordCase& tc = GetParam();
    GameState& s = StartHandMade({2, 3, 9, 20});
    for (int32_t n : {2, 3, 4, 5, 6}) {
        Link(s.GameBoard, 1, n);
    }
    Link(s.GameBoard, 4, 9);
    Link(s.GameBoard, 6, 7);
    Link(s.GameBoard, 7, 8);
    s.CellState[1] = TCellState::csOpened;
    s.CellState[5] = TCellState::csQuestion;
    for (int32_t f : tc.flags) {
        s.CellState[f] = TCellState::csFlagged;
    }
    RecountState(s);
    // Cell 4 is flagged in some rows and covered in others, so its state is kept for the check at
    // the end.
    const TCellState fourBefore = s.CellState[4];

    game.OpenAround(1);

    if (tc.lost) {
        EXPECT_EQ(view.Take(), (Calls{"ShowFace(Lost)", "DrawBoard(0)"}));
        EXPECT_TRUE(s.GameOver);
        // The detailed checks from here on fit flags on 2 and 4; another losing row with other
        // flags would need its own.
        EXPECT_EQ(CellsIn(s, TCellState::csExploded), tc.opened);
        EXPECT_EQ(s.CellState[9], TCellState::csMineShown);  // not a neighbour of 1
        EXPECT_EQ(s.CellState[20], TCellState::csMineShown);
        EXPECT_EQ(s.CellState[2], TCellState::csFlagged);
        EXPECT_EQ(s.CellState[4], TCellState::csWrongFlag);
        EXPECT_EQ(s.CellState[5], TCellState::csQuestion);  // safe, unflagged: untouched
        return;
    }
    // The board is redrawn even when the flags do not match and nothing opens.
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(0)"});
    EXPECT_FALSE(s.GameOver);
    std::set<int32_t> opened = CellsIn(s, TCellState::csOpened);
    // Cell 1 was open before the move and is not part of the result.
    opened.erase(1);
    EXPECT_EQ(opened, tc.opened);
    EXPECT_EQ(CheckRunningInvariants(s), "");
    // The empty set alone would not notice a flag lost from cell 4.
    if (tc.opened.empty()) {
        EXPECT_EQ(s.CellState[4], fourBefore);
    }
}

// One flag or three against a count of 2 open nothing. With 2 and 3 flagged, 4, 5 and 6 open, and
// the zero at 6 leads on to 7 and 8. With 2 and 4 flagged the number matches, but mine 3 has no
// flag and explodes: only the number of flags is compared, not their places.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChordTest,
    ::testing::Values(ChordCase{"TooFewFlags", {2}, false, {}},
                      ChordCase{"TooManyFlags", {2, 3, 4}, false, {}},
                      ChordCase{"RightFlagsOpenQuestionAndRegion", {2, 3}, false, {4, 5, 6, 7, 8}},
                      ChordCase{"WrongFlagExplodesUnflaggedNeighbour", {2, 4}, true, {3}}),
    [](const auto& row) { return std::string(row.param.name); });

// The flag on 2 matches the count of cell 1, so the cover on cell 1 is the one thing that keeps 3
// from opening.
TEST_F(RulesTest, OpenAroundACoveredCellOnlyRedraws) {
    GameState& s = StartHandMade({2});
    Link(s.GameBoard, 1, 2);
    Link(s.GameBoard, 1, 3);
    s.CellState[2] = TCellState::csFlagged;
    RecountState(s);
    game.OpenAround(1);
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(0)"});
    EXPECT_EQ(s.CellState[3], TCellState::csCovered);
}

TEST_F(RulesTest, OpenAroundWinsOnTheLastSafeCell) {
    std::vector<int32_t> mines;
    for (int32_t c = 33; c <= 42; ++c) {
        mines.push_back(c);
    }
    GameState& s = StartHandMade(mines);
    for (int32_t c = 1; c <= 32; ++c) {
        s.CellState[c] = TCellState::csOpened;
    }
    // Taken back from the opened cells to be the last safe one; the flag on 33 matches the count
    // of 31, so opening around 31 reaches it.
    s.CellState[32] = TCellState::csQuestion;
    Link(s.GameBoard, 31, 32);
    Link(s.GameBoard, 31, 33);
    s.CellState[33] = TCellState::csFlagged;
    RecountState(s);
    game.OpenAround(31);
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Won)", "DrawCounter(Mines,0)", "DrawBoard(0)"}));
    EXPECT_TRUE(s.GameWon);
}

// The mark cycle, step by step: the state after each right press and the
// screen calls it makes. Mines are 11..20, so the counter starts at 10.
struct MarkStep {
    TCellState after;
    Calls calls;
};
struct MarkCase {
    const char* name;
    friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
    bool questionMarks;
    int32_t cell;
    // Presses on the same cell, each starting from the state the one before left.
    std::vector<MarkStep> steps;
};

class MarkCycleTest : public GameFixture, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MarkCycleTest, Cycles) {
    const MarkCase& tc = GetParam();
    GameState& s = StartHandMade({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    s.QuestionMarks = tc.questionMarks;
    for (size_t i = 0; i < tc.steps.size(); ++i) {
        game.CycleMark(tc.cell);
        EXPECT_EQ(s.CellState[tc.cell], tc.steps[i].after) << "step " << i;
        EXPECT_EQ(view.Take(), tc.steps[i].calls) << "step " << i;
        EXPECT_EQ(CheckRunningInvariants(s), "") << "step " << i;
    }
}

// A new flag draws the counter first and then its own cell; taking it off draws with 0 first and
// then the counter. The counter goes from 10 to 9 for safe cell 1 and for mined cell 11 alike, so
// it does not tell whether a flag is right.
INSTANTIATE_TEST_SUITE_P(
    Rules, MarkCycleTest,
    ::testing::Values(MarkCase{"SafeCellOptionOn",
                               true,
                               1,
                               {{TCellState::csFlagged, {"DrawCounter(Mines,9)", "DrawBoard(1)"}},
                                {TCellState::csQuestion, {"DrawBoard(0)", "DrawCounter(Mines,10)"}},
                                {TCellState::csCovered, {"DrawBoard(0)"}},
                                {TCellState::csFlagged, {"DrawCounter(Mines,9)", "DrawBoard(1)"}}}},
                      MarkCase{
                          "MinedCellOptionOff",
                          false,
                          11,
                          {{TCellState::csFlagged, {"DrawCounter(Mines,9)", "DrawBoard(11)"}},
                           {TCellState::csCovered, {"DrawBoard(0)", "DrawCounter(Mines,10)"}}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RulesTest, MarkCycleLeavesOpenedAndShownCellsAlone) {
    GameState& s = StartHandMade({11});
    for (TCellState state : {TCellState::csOpened, TCellState::csMineShown, TCellState::csWrongFlag,
                             TCellState::csExploded}) {
        // Forced without a recount, so the counters checked at the end must still have their
        // starting values.
        s.CellState[1] = state;
        game.CycleMark(1);
        EXPECT_EQ(s.CellState[1], state);
    }
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(s.MinesUnflagged, 1);
    EXPECT_EQ(s.FalseFlags, 0);
}

// Flags on safe cells 1 to 10 raise FalseFlags to 10, and the flag on mine 11 lowers
// MinesUnflagged from 10 to 9: 9 - 10 = -1.
TEST_F(RulesTest, ElevenFlagsDriveTheCounterBelowZero) {
    GameState& s = StartHandMade({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    for (int32_t c = 1; c <= 11; ++c) {
        game.CycleMark(c);
    }
    const Calls calls = view.Take();
    // Stops the test before the index below could run under zero.
    ASSERT_GE(calls.size(), 2u);
    // The last call draws cell 11, so the counter is the one before it.
    EXPECT_EQ(calls[calls.size() - 2], "DrawCounter(Mines,-1)");
    EXPECT_EQ(s.MinesUnflagged - s.FalseFlags, -1);
    EXPECT_EQ(s.FalseFlags, 10);
    EXPECT_EQ(s.MinesUnflagged, 9);
}

TEST_F(RulesTest, SwitchingQuestionMarksOffClearsThemAndRedrawsOnce) {
    GameState& s = StartHandMade({11});
    s.CellState[1] = TCellState::csQuestion;
    s.CellState[2] = TCellState::csQuestion;
    s.CellState[3] = TCellState::csFlagged;
    s.GameOver = true;  // also in an ended game
    game.SetQuestionMarks(false);
    EXPECT_FALSE(s.QuestionMarks);
    EXPECT_EQ(s.CellState[1], TCellState::csCovered);
    EXPECT_EQ(s.CellState[2], TCellState::csCovered);
    EXPECT_EQ(s.CellState[3], TCellState::csFlagged);
    // Two marks are cleared with a single redraw.
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(0)"});

    // Nothing left to clear, and switching on changes no cell: no redraw.
    game.SetQuestionMarks(false);
    game.SetQuestionMarks(true);
    EXPECT_TRUE(s.QuestionMarks);
    EXPECT_TRUE(view.Take().empty());
}

TEST_F(RulesTest, ClockCountsOnlyInARunningGameUpTo999) {
    GameState& s = StartHandMade({11});
    game.Timer1Timer();  // not started yet
    EXPECT_EQ(s.Seconds, 0);
    s.ClockRunning = true;
    game.Timer1Timer();
    game.Timer1Timer();
    EXPECT_EQ(view.Take(), (Calls{"DrawCounter(Clock,1)", "DrawCounter(Clock,2)"}));
    // The first tick reaches 999 and draws; the second changes nothing and draws nothing.
    s.Seconds = 998;
    game.Timer1Timer();
    game.Timer1Timer();
    EXPECT_EQ(s.Seconds, 999);
    EXPECT_EQ(view.Take(), Calls{"DrawCounter(Clock,999)"});
    // Well below the limit, so that only GameOver can be what holds the clock.
    s.Seconds = 5;
    s.GameOver = true;
    game.Timer1Timer();
    EXPECT_EQ(s.Seconds, 5);
    EXPECT_TRUE(view.Take().empty());
}

}  // namespace
}  // namespace zandvonk::test_support
