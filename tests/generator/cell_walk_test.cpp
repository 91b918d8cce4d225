// Hand-placed seeds for what random boards rarely show: a seed whose nearest
// site is a border, and sites seen in exactly the same direction.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "generator/board_fixtures.h"
#include "generator/polygon_checks.h"

namespace zandvonk {
namespace {

using namespace test_support;

constexpr double Pi = std::numbers::pi;

int PositionOf(const BoardGenerator& g, SiteIndex site) {
    for (int pos = -2; pos <= 41; ++pos) {
        if (g.CandidateOrder[pos] == site) {
            return pos;
        }
    }
    return -99;
}

struct NearBorderCase {
    const char* name;
    TFieldPoint seed;
    SiteIndex border;
    double angle;  // direction of the mirror image
};

class SeedNearABorder : public ::testing::TestWithParam<NearBorderCase> {};

TEST_P(SeedNearABorder, StartsOnTheBorderAndClosesOnIt) {
    const NearBorderCase& tc = GetParam();
    BoardGenerator g;
    PlaceFixtureSeeds(g, {tc.seed});
    g.SortNeighbours(1);

    EXPECT_EQ(g.CandidateOrder[-3], tc.border);
    EXPECT_EQ(g.CandidateOrder[42], tc.border);
    EXPECT_EQ(g.CandidateAngle[-3], tc.angle);
    EXPECT_EQ(g.CandidateAngle[42], tc.angle + 2 * Pi);
    for (int pos = -2; pos <= 42; ++pos) {
        EXPECT_LE(g.CandidateAngle[pos - 1], g.CandidateAngle[pos]) << "position " << pos;
    }

    double shortest = 0;
    g.BuildCell(1, shortest);
    const TBoard& b = g.WorkBoard;
    const int n = b.VertexCounts[1];
    ASSERT_GE(n, 3);
    EXPECT_TRUE(IsConvexCounterClockwise(b, 1));
    EXPECT_TRUE(ContainsStrictly(b, 1, tc.seed));
    EXPECT_NEAR(SignedArea(b, 1), ReferenceCellArea(b, 1), 1e-9);
    EXPECT_EQ(shortest, ShortestEdge(b, 1));
    EXPECT_EQ(b.Adjacent[1][tc.border], 1);
    EXPECT_EQ(b.Adjacent[tc.border][1], 1);

    // Vertex 0 ends the edge along the border, so the border's own line gave
    // it; vertex n - 1 came from the previous edge, exact only on a side.
    const TFieldPoint first = b.Polygons[1][0];
    const TFieldPoint last = b.Polygons[1][n - 1];
    switch (tc.border) {
        case BorderLeft:
            EXPECT_EQ(first.X, 0.0);
            EXPECT_EQ(last.X, 0.0);
            EXPECT_LT(first.Y, tc.seed.Y);  // counter-clockwise runs down the left side
            break;
        case BorderRight:
            EXPECT_EQ(first.X, 564.0);
            EXPECT_EQ(last.X, 564.0);
            EXPECT_GT(first.Y, tc.seed.Y);
            break;
        case BorderBottom:
            EXPECT_EQ(first.Y, 0.0);
            EXPECT_NEAR(last.Y, 0.0, 1e-9);
            EXPECT_GT(first.X, tc.seed.X);
            break;
        case BorderTop:
            EXPECT_EQ(first.Y, 365.0);
            EXPECT_NEAR(last.Y, 365.0, 1e-9);
            EXPECT_LT(first.X, tc.seed.X);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Borders, SeedNearABorder,
                         ::testing::Values(NearBorderCase{"Left", {3, 200}, BorderLeft, Pi},
                                           NearBorderCase{"Right", {561, 200}, BorderRight, 0.0},
                                           NearBorderCase{
                                               "Bottom", {300, 3}, BorderBottom, -Pi / 2},
                                           NearBorderCase{"Top", {300, 362}, BorderTop, Pi / 2}),
                         [](const auto& row) { return std::string(row.param.name); });

// Seed 1 has seed 2 straight above as its nearest site and the top mirror
// image in the same direction; seed 3 straight below shares its direction
// with the bottom mirror image. Each pair has parallel bisectors.
class SitesInOneDirection : public ::testing::Test {
protected:
    void SetUp() override {
        PlaceFixtureSeeds(g, {{300, 200}, {300, 216}, {300, 180}});
        g.SortNeighbours(1);
    }
    BoardGenerator g;
};

TEST_F(SitesInOneDirection, LowerIndexComesFirstAtEqualAngles) {
    EXPECT_EQ(g.CandidateOrder[-3], 2);
    EXPECT_EQ(g.CandidateAngle[-3], Pi / 2);
    // Same angle as the nearest site, so it stays at A0 and opens the order.
    EXPECT_EQ(g.CandidateOrder[-2], BorderTop);
    EXPECT_EQ(g.CandidateAngle[-2], Pi / 2);

    const int bottom = PositionOf(g, BorderBottom);
    ASSERT_NE(bottom, -99);
    EXPECT_EQ(g.CandidateOrder[bottom + 1], 3);
    EXPECT_EQ(g.CandidateAngle[bottom], g.CandidateAngle[bottom + 1]);
    EXPECT_EQ(g.CandidateAngle[bottom], -Pi / 2 + 2 * Pi);
}

TEST_F(SitesInOneDirection, WalkPassesOverTheParallelSite) {
    double shortest = 0;
    g.BuildCell(1, shortest);
    const TBoard& b = g.WorkBoard;
    const int n = b.VertexCounts[1];
    ASSERT_GE(n, 3);
    EXPECT_TRUE(IsConvexCounterClockwise(b, 1));
    EXPECT_NEAR(SignedArea(b, 1), ReferenceCellArea(b, 1), 1e-9);

    // The closing edge lies on y = 208, halfway to seed 2.
    EXPECT_EQ(b.Polygons[1][0].Y, 208.0);
    EXPECT_NEAR(b.Polygons[1][n - 1].Y, 208.0, 1e-9);
    EXPECT_EQ(b.Adjacent[1][2], 1);
    EXPECT_EQ(b.Adjacent[1][3], 1);
    // The mirror images hide behind the seeds in their direction.
    EXPECT_EQ(b.Adjacent[1][BorderTop], 0);
    EXPECT_EQ(b.Adjacent[1][BorderBottom], 0);
    for (int v = 0; v < n; ++v) {
        EXPECT_TRUE(std::isfinite(b.Polygons[1][v].X) && std::isfinite(b.Polygons[1][v].Y));
        EXPECT_GE(b.Polygons[1][v].Y, 190.0 - 1e-9) << "vertex " << v;
        EXPECT_LE(b.Polygons[1][v].Y, 208.0 + 1e-9) << "vertex " << v;
    }
}

TEST(BuildCells, FixtureBoardTilesTheField) {
    BoardGenerator g;
    PlaceFixtureSeeds(g, {{300, 200}, {300, 216}, {300, 180}, {3, 120}});
    EXPECT_EQ(g.BuildCells(false).CellsBuilt, CellCount);
    double total = 0;
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_TRUE(IsConvexCounterClockwise(g.WorkBoard, c));
        EXPECT_NEAR(SignedArea(g.WorkBoard, c), ReferenceCellArea(g.WorkBoard, c), 1e-7)
            << "cell " << c;
        total += SignedArea(g.WorkBoard, c);
    }
    EXPECT_NEAR(total, 564.0 * 365.0, 1e-7);
    EXPECT_TRUE(AdjacencyIsWellFormed(g.WorkBoard));
}

}  // namespace
}  // namespace zandvonk
