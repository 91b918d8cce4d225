// The solver against the brute force on positions of generated boards:
// random placements with random sets of opened safe cells, and the positions
// a player meets who opens every certainly safe cell, round after round.
// Failure messages name the board seed and the position's seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "solver/solver_checks.h"
#include "support/brute_force.h"
#include "support/brute_force_play.h"
#include "support/generated_boards.h"

namespace zandvonk {
namespace {

using namespace test_support;

constexpr uint32_t BoardCount = 8;
constexpr int PositionsPerBoard = 40;
constexpr int GamesPerBoard = 6;

struct RealBoard {
    uint32_t seed;
    NeighbourSets neighbours;
};

const std::vector<RealBoard>& RealBoards() {
    static const std::vector<RealBoard> boards = [] {
        std::vector<RealBoard> built;
        uint32_t seed = 1;
        for (const TMinefield& board : test_support::GeneratedBoards(seed, BoardCount)) {
            built.push_back({seed++, MakeNeighbourSets(board)});
        }
        return built;
    }();
    return boards;
}

CellSet RandomMines(std::mt19937& rng, CellSet allowed) {
    std::vector<int32_t> cells;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (HasCell(allowed, c)) {
            cells.push_back(c);
        }
    }
    std::shuffle(cells.begin(), cells.end(), rng);
    CellSet mines = 0;
    for (std::size_t m = 0; m < std::size_t{MineCount}; ++m) {
        mines |= CellBit(cells[m]);
    }
    return mines;
}

struct Tally {
    int positions = 0;
    int manyCovered = 0;  // 30 or more covered cells, some of them next to a count
    int maxFrontier = 0;
    int withCertainCell = 0;
};

// Checks one position whose real mines are known; returns the solver's answer.
SolveResult CheckPosition(const NeighbourSets& neighbours, CellSet mines,
                          const VisiblePosition& position, Tally& tally) {
    const SolveResult result = SolvePosition(neighbours, position);
    const CellSet covered = AllCells & ~position.Opened;
    // The real placement agrees with what it shows, so it must bear out every
    // certainty.
    EXPECT_TRUE(result.Consistent);
    // Real boards stay far within the bound on the solver's work.
    EXPECT_FALSE(result.Bounded);
    EXPECT_EQ(result.Safe & mines, 0u) << CellList(result.Safe & mines);
    EXPECT_EQ(result.Mined & ~mines, 0u) << CellList(result.Mined & ~mines);
    EXPECT_EQ((result.Safe | result.Mined) & ~covered, 0u);
    EXPECT_TRUE(SameCertainCells(result, BruteForceSolve(neighbours, position, MineCount)));
    ++tally.positions;
    const int32_t frontier = CellsIn(Frontier(neighbours, position));
    tally.manyCovered += CellsIn(covered) >= 30 && frontier > 0 ? 1 : 0;
    tally.maxFrontier = std::max(tally.maxFrontier, frontier);
    tally.withCertainCell += (result.Safe | result.Mined) != 0 ? 1 : 0;
    return result;
}

TEST(RealBoardPositions, RandomOpenedCellsMatchTheBruteForce) {
    Tally tally;
    for (const RealBoard& board : RealBoards()) {
        for (int p = 0; p < PositionsPerBoard; ++p) {
            const uint32_t seed = board.seed * 1000 + static_cast<uint32_t>(p);
            SCOPED_TRACE(::testing::Message() << "board " << board.seed << ", position " << seed);
            std::mt19937 rng(seed);
            const CellSet mines = RandomMines(rng, AllCells);
            // From none opened (no count at all) to every safe cell opened.
            std::bernoulli_distribution opens(static_cast<double>(p) / (PositionsPerBoard - 1));
            CellSet opened = 0;
            for (int32_t c = 1; c <= CellCount; ++c) {
                if (!HasCell(mines, c) && opens(rng)) {
                    opened |= CellBit(c);
                }
            }
            CheckPosition(board.neighbours, mines, ShownPosition(board.neighbours, opened, mines),
                          tally);
        }
    }
    std::printf(
        "%d positions, %d with 30 or more covered, frontiers up to %d, %d with a certain cell\n",
        tally.positions, tally.manyCovered, tally.maxFrontier, tally.withCertainCell);
    EXPECT_GE(tally.manyCovered, 20);
}

// From a random safe start, each round opens every certainly safe cell; when
// there is none, a player who knows the mines opens a random safe one.
TEST(RealBoardPositions, PlayedPositionsMatchTheBruteForce) {
    Tally tally;
    int guesses = 0;
    for (const RealBoard& board : RealBoards()) {
        for (int g = 0; g < GamesPerBoard; ++g) {
            const uint32_t seed = board.seed * 1000 + 500 + static_cast<uint32_t>(g);
            SCOPED_TRACE(::testing::Message() << "board " << board.seed << ", game " << seed);
            std::mt19937 rng(seed);
            const int32_t start = std::uniform_int_distribution<int32_t>(1, CellCount)(rng);
            const CellSet mines = RandomMines(rng, AllCells & ~CellBit(start));
            const CellSet safeCells = AllCells & ~mines;
            CellSet opened = OpenWithSpreading(board.neighbours, mines, 0, start);
            while (opened != safeCells) {
                const SolveResult result = CheckPosition(
                    board.neighbours, mines, ShownPosition(board.neighbours, opened, mines), tally);
                CellSet next = result.Safe;
                if (next == 0) {
                    std::vector<int32_t> choices;
                    for (int32_t c = 1; c <= CellCount; ++c) {
                        if (HasCell(safeCells & ~opened, c)) {
                            choices.push_back(c);
                        }
                    }
                    next = CellBit(choices[std::uniform_int_distribution<std::size_t>(
                        0, choices.size() - 1)(rng)]);
                    ++guesses;
                }
                for (; next != 0; next &= next - 1) {
                    opened = OpenWithSpreading(board.neighbours, mines, opened, LowestCell(next));
                }
            }
        }
    }
    std::printf("%d positions, frontiers up to %d, %d guesses\n", tally.positions,
                tally.maxFrontier, guesses);
}

}  // namespace
}  // namespace zandvonk
