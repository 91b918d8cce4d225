// The hint's proof: the certainly safe cell with the fewest numbers that
// show it, on hand-made positions worked out on paper, and on positions of
// generated boards, where the numbers named must prove the cell by
// themselves (checked by the slow count) and no smaller set may.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "solver/mine_odds.h"
#include "solver/safe_proof.h"
#include "solver/solver.h"
#include "solver/solver_checks.h"
#include "support/brute_force_odds.h"
#include "support/generated_boards.h"
#include "support/tangled_position.h"

namespace zandvonk {
namespace {

using namespace test_support;

struct ProofCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> links;
    CellSet covered;
    std::vector<std::pair<int32_t, int32_t>> counts;  // opened cell, count shown
    SafeProof expected;
};

TEST(SafeProof, HandMadePositionsNameTheNumbersThatProveTheCell) {
    const std::vector<ProofCase> cases = {
        {"a 0 beside a covered cell proves it alone",
         {{1, 2}, {3, 2}, {3, 4}},
         Cells({2, 4}) | CellRange(10, 21),
         {{1, 0}, {3, 1}},
         {2, Cells({1}), false}},
        // 4 shows 1 over {3, 5}, 1 shows 1 over {3}: 3 is the mine, 5 is free.
        {"a 1 over one cell and a 1 over it and another",
         {{1, 3}, {4, 3}, {4, 5}},
         Cells({3, 5}) | CellRange(10, 21),
         {{1, 1}, {4, 1}},
         {5, Cells({1, 4}), false}},
        // 1-2-1 over 2, 3, 4: the middle is free only by all three numbers.
        {"1-2-1 needs its three numbers",
         {{5, 2}, {5, 3}, {6, 2}, {6, 3}, {6, 4}, {7, 3}, {7, 4}},
         Cells({2, 3, 4}) | CellRange(10, 30),
         {{5, 1}, {6, 2}, {7, 1}},
         {3, Cells({5, 6, 7}), false}},
        // Five 2s over their own three cells hold all ten mines: the cells no
        // number touches are free by the total alone.
        {"the total of mines",
         {{1, 6},
          {1, 7},
          {1, 8},
          {2, 9},
          {2, 10},
          {2, 11},
          {3, 12},
          {3, 13},
          {3, 14},
          {4, 15},
          {4, 16},
          {4, 17},
          {5, 18},
          {5, 19},
          {5, 20}},
         CellRange(6, 25),
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}},
         {21, Cells({1, 2, 3, 4, 5}), true}},
        {"a lone 1: nothing is certain",
         {{1, 2}, {1, 3}},
         Cells({2, 3}) | CellRange(10, 21),
         {{1, 1}},
         {0, 0, false}},
    };
    for (const ProofCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NeighbourSets neighbours = Linked(c.links);
        const VisiblePosition position = OpenedBut(c.covered, c.counts);
        const SafeProof proof = FindSafeCell(neighbours, position);
        EXPECT_EQ(proof.Cell, c.expected.Cell);
        EXPECT_EQ(proof.Counts, c.expected.Counts) << CellList(proof.Counts);
        EXPECT_EQ(proof.UsesMineTotal, c.expected.UsesMineTotal);
    }
}

// The numbers alone, over their covered cells and nothing else, never mine
// the cell.
bool ProvedBy(const NeighbourSets& neighbours, const VisiblePosition& position, CellSet numbers,
              int32_t cell) {
    // Only the named numbers stay opened with their counts; every other cell
    // is opened with no neighbours, so it tells nothing, and cells beyond the
    // numbers' reach are covered with as many mines as they can take.
    NeighbourSets only;
    only.Fill(0);
    VisiblePosition reduced;
    reduced.Opened = position.Opened;
    const CellSet covered = AllCells & ~position.Opened;
    for (CellSet rest = numbers; rest != 0; rest &= rest - 1) {
        const int32_t n = LowestCell(rest);
        only[n] = neighbours[n] & covered;
        reduced.Count[n] = position.Count[n];
        for (CellSet cells = only[n]; cells != 0; cells &= cells - 1) {
            only[LowestCell(cells)] |= CellBit(n);
        }
    }
    // Whatever the number of mines: the pool of untouched cells takes the
    // rest, so every placement the numbers allow is met at some total.
    bool consistent = false;
    for (int32_t mines = 0; mines <= std::min(MineCount, CellsIn(covered)); ++mines) {
        const MineOdds odds = FrontierOdds(only, reduced, mines);
        if (odds.Consistent && odds.MinedIn[cell] != 0) {
            return false;
        }
        consistent = consistent || odds.Consistent;
    }
    return consistent;
}

TEST(SafeProof, GeneratedBoardProofsHoldAndAreShortest) {
    uint32_t boardSeed = 1;
    int proofs = 0;
    int byTotal = 0;
    for (const TMinefield& board : GeneratedBoards(1, 6)) {
        const NeighbourSets neighbours = MakeNeighbourSets(board);
        for (int p = 0; p < 40; ++p) {
            const uint32_t seed = boardSeed * 1000 + static_cast<uint32_t>(p);
            SCOPED_TRACE(::testing::Message() << "board " << boardSeed << ", position " << seed);
            std::mt19937 rng(seed);
            CellSet mined = 0;
            while (CellsIn(mined) < MineCount) {
                mined |= CellBit(1 + static_cast<int32_t>(rng() % CellCount));
            }
            std::bernoulli_distribution opens(static_cast<double>(p % 20) / 20.0);
            CellSet opened = 0;
            for (int32_t c = 1; c <= CellCount; ++c) {
                opened |= !HasCell(mined, c) && opens(rng) ? CellBit(c) : 0;
            }
            const VisiblePosition position = ShownPosition(neighbours, opened, mined);
            const SafeProof proof = FindSafeCell(neighbours, position);
            const SolveResult certain = SolvePosition(neighbours, position);
            ASSERT_EQ(proof.Cell != 0, certain.Safe != 0);
            if (proof.Cell == 0) {
                continue;
            }
            ++proofs;
            EXPECT_TRUE(HasCell(certain.Safe, proof.Cell)) << proof.Cell;
            EXPECT_EQ(proof.Counts & ~position.Opened, 0u);
            if (proof.UsesMineTotal) {
                ++byTotal;
                continue;
            }
            EXPECT_TRUE(ProvedBy(neighbours, position, proof.Counts, proof.Cell))
                << "cell " << proof.Cell << " by " << CellList(proof.Counts);
            // No set of fewer numbers proves any safe cell.
            if (CellsIn(proof.Counts) == 2) {
                for (CellSet rest = position.Opened; rest != 0; rest &= rest - 1) {
                    for (CellSet safe = certain.Safe; safe != 0; safe &= safe - 1) {
                        EXPECT_FALSE(ProvedBy(neighbours, position, CellBit(LowestCell(rest)),
                                              LowestCell(safe)));
                    }
                }
            }
        }
        ++boardSeed;
    }
    std::printf("%d proofs, %d of them by the total of mines\n", proofs, byTotal);
    EXPECT_GT(proofs, 50);
}

// Every cell tied to every other: whatever it finds must be safe.
TEST(SafeProof, ATangledGroupGivesOnlyASafeCell) {
    const TangledPosition tangled = MakeTangledPosition();
    const SafeProof proof = FindSafeCell(tangled.neighbours, tangled.position);
    EXPECT_TRUE(proof.Cell == 0 || !HasCell(tangled.mines, proof.Cell)) << proof.Cell;
}

}  // namespace
}  // namespace zandvonk
