// The exact mine odds against two slow counts of their own (every set of
// mines tried; every set of cells next to a count weighed by the rest), and
// against the solver's certain cells, on hand-made positions and on
// positions of generated boards. Failure messages name the seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game_state/mine_placement.h"
#include "solver/mine_odds.h"
#include "solver/solver.h"
#include "solver/solver_checks.h"
#include "support/brute_force.h"
#include "support/brute_force_odds.h"
#include "support/generated_boards.h"
#include "support/tangled_position.h"

namespace zandvonk {
namespace {

using namespace test_support;

::testing::AssertionResult SameOdds(const MineOdds& actual, const MineOdds& expected) {
    if (actual.Consistent != expected.Consistent || actual.Placements != expected.Placements) {
        return ::testing::AssertionFailure()
               << "placements " << actual.Placements << ", expected " << expected.Placements;
    }
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (actual.MinedIn[c] != expected.MinedIn[c]) {
            return ::testing::AssertionFailure()
                   << "cell " << c << " mined in " << actual.MinedIn[c] << ", expected "
                   << expected.MinedIn[c];
        }
    }
    return ::testing::AssertionSuccess();
}

// The chances add up to the mines, and, where no cell is known safe by the
// rules (which the solver does not take), the odds say of every cell what
// the solver says of the certain ones.
void ExpectAgreesWithSolver(const NeighbourSets& neighbours, const VisiblePosition& position,
                            const MineOdds& odds, int32_t mines, CellSet knownSafe = 0) {
    const SolveResult certain = SolvePosition(neighbours, position, mines);
    if (knownSafe == 0) {
        ASSERT_EQ(odds.Consistent, certain.Consistent);
    }
    if (!odds.Consistent) {
        return;
    }
    uint64_t minedSum = 0;
    CellSet mined = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        minedSum += odds.MinedIn[c];
        mined |=
            odds.MinedIn[c] == odds.Placements && !HasCell(position.Opened, c) ? CellBit(c) : 0;
        if (HasCell(position.Opened, c)) {
            EXPECT_EQ(odds.MinedIn[c], 0u) << "opened cell " << c;
        }
    }
    EXPECT_EQ(minedSum, static_cast<uint64_t>(mines) * odds.Placements);
    for (CellSet rest = knownSafe; rest != 0; rest &= rest - 1) {
        EXPECT_EQ(odds.MinedIn[LowestCell(rest)], 0u);
    }
    if (knownSafe != 0) {
        return;
    }
    EXPECT_EQ(CertainlySafe(odds, position), certain.Safe) << CellList(certain.Safe);
    EXPECT_EQ(mined, certain.Mined) << CellList(certain.Mined);
}

struct HandMade {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> links;
    CellSet covered;
    std::vector<std::pair<int32_t, int32_t>> counts;  // opened cell, count shown
    uint64_t placements;
    std::vector<std::pair<int32_t, uint64_t>> minedIn;  // covered cell, placements mining it
};

// Worked out on paper; the untouched cells a case names take the mines the
// counts leave.
TEST(MineOdds, HandMadePositionsGiveTheWorkedOutCounts) {
    const std::vector<HandMade> cases = {
        // One of {2, 3} and nine of the twelve others: 2 * C(12, 9) = 440;
        // a cell of the twelve is in 2 * C(11, 8) = 330.
        {"a lone 1 over two cells",
         {{1, 2}, {1, 3}},
         Cells({2, 3}) | CellRange(10, 21),
         {{1, 1}},
         440,
         {{2, 220}, {3, 220}, {10, 330}, {21, 330}}},
        // 3 alone with nine of ten others (C(10, 9) = 10), or 2 and 5 with
        // eight (C(10, 8) = 45): 55 in all, 3 mined in 10.
        {"two 1s sharing a cell",
         {{1, 2}, {1, 3}, {4, 3}, {4, 5}},
         Cells({2, 3, 5}) | CellRange(10, 19),
         {{1, 1}, {4, 1}},
         55,
         {{2, 45}, {3, 10}, {5, 45}, {10, 9 + 36}}},
        // Two groups apart, {2, 3} under a 1 and {5, 6, 7} under a 2 (three
        // ways), seven of eight others: 2 * 3 * 8 = 48.
        {"two groups and a pool",
         {{1, 2}, {1, 3}, {4, 5}, {4, 6}, {4, 7}},
         Cells({2, 3, 5, 6, 7}) | CellRange(10, 17),
         {{1, 1}, {4, 2}},
         48,
         {{2, 24}, {5, 32}, {7, 32}, {10, 42}}},
        {"a 2 over one covered cell: none",
         {{1, 2}, {1, 3}},
         Cells({2}) | CellRange(10, 30),
         {{1, 2}},
         0,
         {}},
        {"nothing opened: every cell alike",
         {},
         AllCells,
         {},
         1471442973,
         {{1, 350343565}, {42, 350343565}}},
    };
    for (const HandMade& c : cases) {
        SCOPED_TRACE(c.name);
        const NeighbourSets neighbours = Linked(c.links);
        const VisiblePosition position = OpenedBut(c.covered, c.counts);
        const MineOdds odds = CountMineOdds(neighbours, position);
        EXPECT_EQ(odds.Placements, c.placements);
        for (auto [cell, mined] : c.minedIn) {
            EXPECT_EQ(odds.MinedIn[cell], mined) << "cell " << cell;
        }
        EXPECT_TRUE(SameOdds(odds, FrontierOdds(neighbours, position, MineCount)));
        ExpectAgreesWithSolver(neighbours, position, odds, MineCount);
    }
}

TEST(MineOdds, PercentRoundsHalvesUpAndKeepsUncertainCellsOffBothEnds) {
    struct Case {
        uint64_t minedIn, placements;
        int32_t percent;
    };
    const Case cases[] = {
        {0, 7, 0},     {7, 7, 100},     {1, 8, 13},   // 12.5 goes up
        {1, 3, 33},    {2, 3, 67},      {1, 200, 1},  // 0.5 goes up
        {1, 1000, 1},  {999, 1000, 99},  // uncertain, below a half per cent either side
        {63, 200, 32}, {87, 200, 44},
    };
    for (const Case& c : cases) {
        MineOdds odds;
        odds.Consistent = true;
        odds.Placements = c.placements;
        odds.MinedIn[5] = c.minedIn;
        EXPECT_EQ(MinePercent(odds, 5), c.percent) << c.minedIn << "/" << c.placements;
    }
    EXPECT_EQ(MinePercent(MineOdds{}, 5), 0);
}

CellSet RandomMines(std::mt19937& rng, int32_t mines) {
    std::vector<int32_t> cells;
    for (int32_t c = 1; c <= CellCount; ++c) {
        cells.push_back(c);
    }
    std::shuffle(cells.begin(), cells.end(), rng);
    CellSet set = 0;
    for (std::size_t m = 0; m < static_cast<std::size_t>(mines); ++m) {
        set |= CellBit(cells[m]);
    }
    return set;
}

// Random safe cells opened on generated boards, from few to all but
// twenty covered cells; for the enumeration of every set, from two mines
// to the game's ten.
struct Sweep {
    uint32_t boardCount;
    int positionsPerBoard;
    bool enumerate;  // also try every set of mines
};

void CheckSweep(const Sweep& sweep) {
    uint32_t boardSeed = 1;
    int consistent = 0;
    for (const TMinefield& board : GeneratedBoards(1, sweep.boardCount)) {
        const NeighbourSets neighbours = MakeNeighbourSets(board);
        for (int p = 0; p < sweep.positionsPerBoard; ++p) {
            const uint32_t seed = boardSeed * 1000 + static_cast<uint32_t>(p);
            SCOPED_TRACE(::testing::Message() << "board " << boardSeed << ", position " << seed);
            std::mt19937 rng(seed);
            const int32_t mines = sweep.enumerate ? 2 + static_cast<int32_t>(rng() % 9) : MineCount;
            const CellSet mined = RandomMines(rng, mines);
            // Enumerated positions keep 20 covered cells.
            const double share =
                sweep.enumerate ? 1.0 : static_cast<double>(p) / (sweep.positionsPerBoard - 1);
            std::bernoulli_distribution opens(share);
            CellSet opened = 0;
            std::vector<int32_t> safe;
            for (int32_t c = 1; c <= CellCount; ++c) {
                if (!HasCell(mined, c)) {
                    safe.push_back(c);
                }
            }
            std::shuffle(safe.begin(), safe.end(), rng);
            const std::size_t keep =
                sweep.enumerate ? static_cast<std::size_t>(20 - mines) : safe.size();
            for (std::size_t i = 0; i < safe.size(); ++i) {
                if (i >= keep || (!sweep.enumerate && opens(rng))) {
                    opened |= CellBit(safe[i]);
                }
            }
            // Every other position knows the corner cell safe, as the game's
            // rules keep it, when it is.
            const int32_t corner = SafeCornerCell(board);
            const CellSet knownSafe =
                p % 2 == 1 && corner != 0 && !HasCell(mined, corner) ? CellBit(corner) : 0;
            VisiblePosition position = ShownPosition(neighbours, opened, mined);
            // Now and then a count that no placement meets.
            if (p % 17 == 16 && position.Opened != 0) {
                position.Count[LowestCell(position.Opened)] += 1;
            }
            const MineOdds odds = CountMineOdds(neighbours, position, mines, knownSafe);
            consistent += odds.Consistent ? 1 : 0;
            ASSERT_FALSE(odds.Bounded);
            EXPECT_TRUE(SameOdds(odds, FrontierOdds(neighbours, position, mines, knownSafe)));
            if (sweep.enumerate) {
                EXPECT_TRUE(SameOdds(odds, EnumeratedOdds(neighbours, position, mines, knownSafe)));
            }
            ExpectAgreesWithSolver(neighbours, position, odds, mines, knownSafe);
        }
        ++boardSeed;
    }
    EXPECT_GT(consistent, sweep.positionsPerBoard * static_cast<int>(sweep.boardCount) / 2);
}

TEST(MineOdds, FewCoveredCellsMatchEverySetOfMines) {
    CheckSweep({6, 30, true});
}

TEST(MineOdds, GeneratedBoardPositionsMatchTheFrontierCount) {
    CheckSweep({8, 40, false});
}

// A damaged store file's adjacency can tie every cell to every other. The
// group beyond the solver's bound is still counted exactly; with too little
// work allowed the count stops and claims nothing.
TEST(MineOdds, ATangledGroupIsCountedOrClaimsNothing) {
    const TangledPosition tangled = MakeTangledPosition();
    const MineOdds odds = CountMineOdds(tangled.neighbours, tangled.position);
    ASSERT_FALSE(odds.Bounded);
    EXPECT_TRUE(SameOdds(odds, FrontierOdds(tangled.neighbours, tangled.position, MineCount)));
    for (int32_t c = 1; c <= CellCount; ++c) {
        EXPECT_TRUE(HasCell(tangled.mines, c) || MinePercent(odds, c) < 100) << c;
    }

    const MineOdds cut = CountMineOdds(tangled.neighbours, tangled.position, MineCount, 0, 1000);
    EXPECT_TRUE(cut.Bounded);
    EXPECT_FALSE(cut.Consistent);
    EXPECT_EQ(cut.Placements, 0u);
    EXPECT_EQ(MinePercent(cut, CellCount), 0);
    EXPECT_EQ(CertainlySafe(cut, tangled.position), 0u);
}

}  // namespace
}  // namespace zandvonk
