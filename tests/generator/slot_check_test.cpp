// Ready slots held against their own seeds: generated boards pass, and any
// change to what a reader of the board relies on empties the slot.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "generator/slot_check.h"
#include "support/generated_boards.h"

namespace zandvonk {
namespace {

// Generated once, on the first call, and shared by the tests, which therefore change only copies.
// The slot test below reads entries 1 to SlotCount, so there must be more boards than slots.
const std::vector<TMinefield>& Boards() {
    static const std::vector<TMinefield> boards = test_support::GeneratedBoards(500, 12);
    return boards;
}

// Two cells of board that share no edge, and a cell pair that shares one.
struct Pairs {
    // Cells count from 1, so 0 means that no such pair was found.
    int apartA = 0, apartB = 0, nextA = 0, nextB = 0;
};

// Takes the first pair of each kind in row order, with the lower cell first. Borders are left out,
// so changing a pair's entries touches cell-to-cell adjacency only.
Pairs FindPairs(const TBoard& board) {
    Pairs p;
    for (int i = 1; i <= CellCount; ++i) {
        for (int j = i + 1; j <= CellCount; ++j) {
            if (board.Adjacent[i][j] == 0 && p.apartA == 0) {
                p.apartA = i;
                p.apartB = j;
            } else if (board.Adjacent[i][j] == 1 && p.nextA == 0) {
                p.nextA = i;
                p.nextB = j;
            }
        }
    }
    return p;
}

// One edit to a copy of a generated board; kept is the answer IsBuiltFromItsSeeds must then give.
struct HostileCase {
    std::string name;
    std::function<void(TBoard&, const Pairs&)> change;
    bool kept;
};

TEST(SlotCheck, EmptiesEveryBoardThatIsNotBuiltFromItsSeeds) {
    const HostileCase cases[] = {
        {"untouched", [](TBoard&, const Pairs&) {}, true},
        // The hostile adjacency tables.
        {"asymmetric adjacency",
         [](TBoard& b, const Pairs& p) { b.Adjacent[p.apartA][p.apartB] = 1; }, false},
        {"diagonal set", [](TBoard& b, const Pairs&) { b.Adjacent[17][17] = 1; }, false},
        {"a value of 2",
         [](TBoard& b, const Pairs& p) {
             // Set in both directions, so the table stays symmetric and only the value itself is
             // wrong.
             b.Adjacent[p.nextA][p.nextB] = 2;
             b.Adjacent[p.nextB][p.nextA] = 2;
         },
         false},
        {"edge added",
         [](TBoard& b, const Pairs& p) {
             // The table is still symmetric and holds only 0 and 1, so its form gives nothing
             // away; the entry has to be held against the seeds.
             b.Adjacent[p.apartA][p.apartB] = 1;
             b.Adjacent[p.apartB][p.apartA] = 1;
         },
         false},
        {"edge removed",
         [](TBoard& b, const Pairs& p) {
             b.Adjacent[p.nextA][p.nextB] = 0;
             b.Adjacent[p.nextB][p.nextA] = 0;
         },
         false},
        {"border edge removed",
         [](TBoard& b, const Pairs&) {
             // Clears the top border's row and column together, which keeps the table symmetric
             // while no cell touches that border any more.
             for (int c = 1; c <= CellCount; ++c) {
                 b.Adjacent[c][BorderTop] = 0;
                 b.Adjacent[BorderTop][c] = 0;
             }
         },
         false},
        // The polygons, within each vertex count.
        {"polygon vertex moved", [](TBoard& b, const Pairs&) { b.Polygons[9][1].X += 0.25; },
         false},
        {"polygon vertex moved in the last bit",
         [](TBoard& b, const Pairs&) {
             // The next double upwards is the smallest change there is, so a comparison with any
             // tolerance would miss it.
             b.Polygons[30][0].Y = std::nextafter(b.Polygons[30][0].Y, 1e9);
         },
         false},
        {"vertex NaN",
         [](TBoard& b, const Pairs&) {
             // Every ordered comparison with NaN is false, so a test of the form "difference >
             // limit" would let this vertex through.
             b.Polygons[2][0].X = std::numeric_limits<double>::quiet_NaN();
         },
         false},
        {"vertex dropped", [](TBoard& b, const Pairs&) { --b.VertexCounts[12]; }, false},
        {"vertex count far out", [](TBoard& b, const Pairs&) { b.VertexCounts[12] = 1 << 30; },
         false},
        {"entry beyond the vertex count",
         [](TBoard& b, const Pairs&) {
             // Has to lie past cell 5's vertex count to be an unused entry; the board is still
             // accepted because what lies there is not part of the polygon.
             b.Polygons[5][45] = {1.0, 2.0};
         },
         true},
        // The seeds the board is checked against.
        {"seed moved by one", [](TBoard& b, const Pairs&) { b.Points[20].X += 1.0; }, false},
        {"seed not a whole number", [](TBoard& b, const Pairs&) { b.Points[20].Y += 0.5; }, false},
        {"seed outside the seed range", [](TBoard& b, const Pairs&) { b.Points[1].X = 1.0; },
         false},
        {"seeds too close",
         [](TBoard& b, const Pairs&) {
             // 9 * 9 + 12 * 12 = 225, so the distance is exactly 15, and seeds must be farther
             // apart than that.
             b.Points[2] = {b.Points[1].X + 9.0, b.Points[1].Y + 12.0};  // 15 apart
         },
         false},
        // Scratch no reader uses.
        {"mirror images changed", [](TBoard& b, const Pairs&) { b.Points[BorderTop] = {}; }, true},
    };
    for (const TMinefield& generated : Boards()) {
        const Pairs pairs = FindPairs(generated);
        // With a pair missing, the cases using it would write to index 0 and not test what their
        // names say.
        ASSERT_NE(pairs.apartA, 0);
        ASSERT_NE(pairs.nextA, 0);
        for (const HostileCase& c : cases) {
            SCOPED_TRACE(c.name);
            // A fresh copy for each case, so that changes do not add up and the shared boards stay
            // as generated.
            auto board = std::make_unique<TMinefield>(generated);
            c.change(*board, pairs);
            EXPECT_EQ(IsBuiltFromItsSeeds(*board), c.kept);
        }
    }
}

// Covers three kinds of slot: ready and matching its seeds, ready but damaged, and damaged but
// already empty.
TEST(SlotCheck, OnlyReadySlotsThatFailAreEmptiedAndNothingElseChanges) {
    auto slots = std::make_unique<SlotArray>();
    for (int k = 1; k <= SlotCount; ++k) {
        (*slots)[k] = Boards()[static_cast<std::size_t>(k)];
    }
    (*slots)[2].Adjacent[4][4] = 1;
    (*slots)[3].Ready = 0;
    (*slots)[3].Adjacent[4][4] = 1;  // empty already: left as it is
    // Copied after the damage and before the call, so the comparison also demands that the emptied
    // slot keeps its damaged entry and loses only Ready.
    auto expected = std::make_unique<SlotArray>(*slots);
    (*expected)[2].Ready = 0;

    EmptySlotsNotBuiltFromTheirSeeds(*slots);

    EXPECT_TRUE(*slots == *expected);
}

}  // namespace
}  // namespace zandvonk
