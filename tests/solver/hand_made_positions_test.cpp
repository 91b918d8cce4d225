// Small positions built by hand, with the answer worked out on paper: the
// solver and the brute force must both give it. Cells a case does not use
// are opened, showing 0, and touch nothing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "solver/solver_checks.h"
#include "support/brute_force.h"
#include "support/tangled_position.h"

namespace zandvonk {
namespace {

using namespace test_support;

struct HandMadeCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> links;
    CellSet covered;
    std::vector<std::pair<int32_t, int32_t>> counts;  // opened cell, count shown
    SolveResult expected;
};

SolveResult Certain(CellSet safe, CellSet mined) {
    return SolveResult{true, safe, mined};
}
const SolveResult NoPlacement{};

// Opened cells 1..n, cell i showing 2 over its own three covered cells.
std::vector<std::pair<int32_t, int32_t>> PrivateTriples(int32_t n, int32_t firstCovered) {
    std::vector<std::pair<int32_t, int32_t>> links;
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t k = 0; k < 3; ++k) {
            links.emplace_back(i, firstCovered + 3 * (i - 1) + k);
        }
    }
    return links;
}
std::vector<std::pair<int32_t, int32_t>> Twos(int32_t n) {
    std::vector<std::pair<int32_t, int32_t>> counts;
    for (int32_t i = 1; i <= n; ++i) {
        counts.emplace_back(i, 2);
    }
    return counts;
}

const std::vector<HandMadeCase>& Cases() {
    static const std::vector<HandMadeCase> cases = {
        {"a lone 1 over two covered cells: nothing is certain",
         {{1, 2}, {1, 3}},
         Cells({2, 3}) | CellRange(10, 21),
         {{1, 1}},
         Certain(0, 0)},
        // 1 shows 1 over {2, 3}, 4 shows 1 over {3, 5}: either 3 alone or 2
        // and 5. Eight untouched cells cannot take the nine mines the first
        // leaves, so only the second remains.
        {"the count of ten picks two mines over one",
         {{1, 2}, {1, 3}, {4, 3}, {4, 5}},
         Cells({2, 3, 5}) | CellRange(10, 17),
         {{1, 1}, {4, 1}},
         Certain(Cells({3}), Cells({2, 5}) | CellRange(10, 17))},
        {"with a ninth untouched cell both stay possible",
         {{1, 2}, {1, 3}, {4, 3}, {4, 5}},
         Cells({2, 3, 5}) | CellRange(10, 18),
         {{1, 1}, {4, 1}},
         Certain(0, 0)},
        // Five 2s over private triples hold all ten mines.
        {"counts that need all ten mines leave the untouched cells safe", PrivateTriples(5, 6),
         CellRange(6, 25), Twos(5), Certain(CellRange(21, 25), 0)},
        {"counts that need more than ten mines: no placement", PrivateTriples(6, 7),
         CellRange(7, 30), Twos(6), NoPlacement},
        {"subset pair: the cell outside the smaller count is mined",
         {{1, 2}, {1, 3}, {4, 2}, {4, 3}, {4, 5}},
         Cells({2, 3, 5}) | CellRange(10, 19),
         {{1, 1}, {4, 2}},
         Certain(0, Cells({5}))},
        {"subset pair: the cell outside the smaller count is safe",
         {{1, 2}, {1, 3}, {4, 2}, {4, 3}, {4, 5}},
         Cells({2, 3, 5}) | CellRange(10, 19),
         {{1, 1}, {4, 1}},
         Certain(Cells({5}), 0)},
        // 1-2-1 over a row 2, 3, 4: the ends are mined, the middle is safe,
        // and the eight mines left fill the eight untouched cells.
        {"1-2-1 with the count filling the rest: every cell is certain",
         {{5, 2}, {5, 3}, {6, 2}, {6, 3}, {6, 4}, {7, 3}, {7, 4}},
         Cells({2, 3, 4}) | CellRange(10, 17),
         {{5, 1}, {6, 2}, {7, 1}},
         Certain(Cells({3}), Cells({2, 4}) | CellRange(10, 17))},
        // A flag can keep a cell next to a 0 covered.
        {"a covered cell beside a 0 is safe",
         {{1, 2}, {3, 2}, {3, 4}},
         Cells({2, 4}) | CellRange(10, 21),
         {{1, 0}, {3, 1}},
         Certain(Cells({2}), Cells({4}))},
        {"nothing opened: nothing is certain", {}, AllCells, {}, Certain(0, 0)},
        {"ten covered cells that no count touches are all mined",
         {},
         CellRange(1, 10),
         {},
         Certain(0, CellRange(1, 10))},
        {"fewer covered cells than mines: no placement", {}, CellRange(1, 9), {}, NoPlacement},
        {"a 0 and a 1 over the same covered cell: no placement",
         {{1, 2}, {3, 2}},
         Cells({2}) | CellRange(10, 30),
         {{1, 0}, {3, 1}},
         NoPlacement},
        {"a 2 over one covered cell: no placement",
         {{1, 2}, {1, 3}},
         Cells({2}) | CellRange(10, 30),
         {{1, 2}},
         NoPlacement},
    };
    return cases;
}

TEST(HandMadePositions, SolverAndBruteForceGiveTheWorkedOutAnswer) {
    for (const HandMadeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const NeighbourSets neighbours = Linked(c.links);
        const VisiblePosition position = OpenedBut(c.covered, c.counts);
        for (auto [cell, count] : c.counts) {
            ASSERT_TRUE(HasCell(position.Opened, cell));
        }
        EXPECT_TRUE(SameCertainCells(BruteForceSolve(neighbours, position, MineCount), c.expected));
        EXPECT_TRUE(SameCertainCells(SolvePosition(neighbours, position), c.expected));
    }
}

TEST(HandMadePositions, AGroupBeyondTheBoundStopsThereAndClaimsNothingFalse) {
    const TangledPosition tangled = MakeTangledPosition();
    const CellSet mines = tangled.mines;
    const SolveResult result = SolvePosition(tangled.neighbours, tangled.position);
    EXPECT_TRUE(result.Bounded);
    EXPECT_LE(result.SearchWork, SearchWorkBound);
    EXPECT_GT(result.SearchWork, SearchWorkBound / 2);
    // Whatever it still reports agrees with the real mines.
    EXPECT_TRUE(result.Consistent);
    EXPECT_EQ(result.Safe & mines, 0u) << CellList(result.Safe);
    EXPECT_EQ(result.Mined & ~mines, 0u) << CellList(result.Mined);
}

}  // namespace
}  // namespace zandvonk
