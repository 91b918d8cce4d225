#include <ostream>

#include <gtest/gtest.h>

#include "generator/board_generator.h"

namespace zandvonk {
namespace {

// A board with only the given cells' single vertices; no other cell has one.
class MergeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = FirstSite; i <= LastSite; ++i) {
            board().Adjacent[i].Fill(0);
        }
        board().VertexCounts.Fill(0);
    }
    TMinefield& board() { return g.WorkBoard; }
    void OneVertex(int cell, TFieldPoint p) {
        board().VertexCounts[cell] = 1;
        board().Polygons[cell][0] = p;
    }
    void Adjacent(int i, int j) {
        board().Adjacent[i][j] = 1;
        board().Adjacent[j][i] = 1;
    }
    BoardGenerator g;
};

struct ToleranceCase {
    double dx;
    double dy;
    bool merged;
};

void PrintTo(const ToleranceCase& tc, std::ostream* os) {
    *os << "offset (" << tc.dx << ", " << tc.dy << ")";
}

class MergeTolerance : public MergeFixture, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(MergeTolerance, StrictlyBelowTwoOnBothAxes) {
    const ToleranceCase tc = GetParam();
    const TFieldPoint a{100, 100};
    const TFieldPoint b{100 + tc.dx, 100 + tc.dy};
    OneVertex(1, a);
    OneVertex(2, b);
    Adjacent(1, 2);
    g.MergeVertices();
    if (tc.merged) {
        const TFieldPoint mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        EXPECT_EQ(board().Polygons[1][0], mid);
        EXPECT_EQ(board().Polygons[2][0], mid);
    } else {
        EXPECT_EQ(board().Polygons[1][0], a);
        EXPECT_EQ(board().Polygons[2][0], b);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, MergeTolerance,
    ::testing::Values(ToleranceCase{1.99, 0, true}, ToleranceCase{2.0, 0, false},
                      ToleranceCase{0, 1.99, true}, ToleranceCase{0, -2.0, false},
                      ToleranceCase{-1.99, -1.99, true}, ToleranceCase{1.99, 2.0, false},
                      ToleranceCase{2.0, 1.99, false}));

TEST_F(MergeFixture, OnlyAdjacentCellsMerge) {
    OneVertex(1, {100, 100});
    OneVertex(2, {101, 100});
    // A border row set to 1 must not pull anything in either.
    board().Adjacent[1][BorderLeft] = 1;
    board().Adjacent[BorderLeft][1] = 1;
    g.MergeVertices();
    EXPECT_EQ(board().Polygons[1][0], (TFieldPoint{100, 100}));
    EXPECT_EQ(board().Polygons[2][0], (TFieldPoint{101, 100}));
}

// Three cells around one inner corner: the pairs are averaged in the order
// (1,2) (1,3) (2,1) (2,3) (3,1) (3,2), each on the coordinates left by the
// one before, and the copies end up close but not identical.
TEST_F(MergeFixture, ThreeCopiesAreAveragedPairByPairInOrder) {
    OneVertex(1, {100, 100});
    OneVertex(2, {101, 100});
    OneVertex(3, {100, 101});
    Adjacent(1, 2);
    Adjacent(1, 3);
    Adjacent(2, 3);
    g.MergeVertices();
    EXPECT_EQ(board().Polygons[1][0], (TFieldPoint{100.34375, 100.3125}));
    EXPECT_EQ(board().Polygons[2][0], (TFieldPoint{100.328125, 100.34375}));
    EXPECT_EQ(board().Polygons[3][0], (TFieldPoint{100.328125, 100.34375}));
}

TEST_F(MergeFixture, VerticesBeyondTheCountTakeNoPart) {
    OneVertex(1, {100, 100});
    OneVertex(2, {300, 300});
    board().Polygons[2][1] = {100.5, 100};  // stale entry past VertexCounts[2]
    Adjacent(1, 2);
    g.MergeVertices();
    EXPECT_EQ(board().Polygons[1][0], (TFieldPoint{100, 100}));
    EXPECT_EQ(board().Polygons[2][1], (TFieldPoint{100.5, 100}));
}

}  // namespace
}  // namespace zandvonk
