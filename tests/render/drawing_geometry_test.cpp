#include "render/drawing_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zandvonk {
namespace {

TEST(LineThroughTest, VerticalWhenXIsEqualAndSlopedOtherwise) {
    const TLineEq vertical = LineThrough({2, 3}, {2, 7});
    EXPECT_TRUE(vertical.Vertical);
    EXPECT_EQ(vertical.Slope, 2);

    const TLineEq sloped = LineThrough({0, 0}, {4, 2});
    EXPECT_FALSE(sloped.Vertical);
    EXPECT_EQ(sloped.Slope, 0.5);
    EXPECT_EQ(sloped.Intercept, 0);

    // Two equal points give the vertical line through them.
    const TLineEq point = LineThrough({5, 5}, {5, 5});
    EXPECT_TRUE(point.Vertical);
    EXPECT_EQ(point.Slope, 5);
}

TEST(PerpendicularThroughTest, SwapsAxesAndNegatesTheReciprocal) {
    const TLineEq ofHorizontal = PerpendicularThrough(LineThrough({0, 1}, {9, 1}), {5, 7});
    EXPECT_TRUE(ofHorizontal.Vertical);
    EXPECT_EQ(ofHorizontal.Slope, 5);

    const TLineEq ofVertical = PerpendicularThrough(LineThrough({3, 0}, {3, 9}), {5, 7});
    EXPECT_FALSE(ofVertical.Vertical);
    EXPECT_EQ(ofVertical.Slope, 0);
    EXPECT_EQ(ofVertical.Intercept, 7);

    const TLineEq ofSlope2 = PerpendicularThrough({false, 2, 0}, {1, 1});
    EXPECT_FALSE(ofSlope2.Vertical);
    EXPECT_EQ(ofSlope2.Slope, -0.5);
    EXPECT_EQ(ofSlope2.Intercept, 1.5);
}

TEST(ParallelThroughTest, KeepsTheDirection) {
    const TLineEq sloped = ParallelThrough({false, 2, 5}, {1, 1});
    EXPECT_FALSE(sloped.Vertical);
    EXPECT_EQ(sloped.Slope, 2);
    EXPECT_EQ(sloped.Intercept, -1);

    const TLineEq vertical = ParallelThrough({true, 3, 0}, {8, 1});
    EXPECT_TRUE(vertical.Vertical);
    EXPECT_EQ(vertical.Slope, 8);
}

TEST(InFieldTest, TheBorderIsInside) {
    EXPECT_TRUE(InField({0, 365}));
    EXPECT_TRUE(InField({564, 0}));
    EXPECT_FALSE(InField({-0.5, 10}));
    EXPECT_FALSE(InField({10, 365.0000001}));
    EXPECT_FALSE(InField({std::nan(""), 10}));
}

TEST(WithinExtentTest, TestsOneAxisOnly) {
    const TFieldSegment vertical{{5, 0}, {5, 10}};
    const TLineEq L = LineThrough(vertical.P1, vertical.P2);
    EXPECT_TRUE(WithinExtent(vertical, L, {7, 5}));  // off the line, but within y
    EXPECT_TRUE(WithinExtent(vertical, L, {5, 10}));
    EXPECT_FALSE(WithinExtent(vertical, L, {5, 10.5}));

    // The order of the ends does not matter.
    const TFieldSegment backwards{{8, 1}, {2, 4}};
    const TLineEq B = LineThrough(backwards.P1, backwards.P2);
    EXPECT_TRUE(WithinExtent(backwards, B, {2, 100}));
    EXPECT_FALSE(WithinExtent(backwards, B, {1.9, 3}));
}

TEST(SegmentIntersectionTest, TouchingCountsAndTheCrossingIsKeptWhenOutside) {
    TFieldPoint X{-1, -1};
    EXPECT_TRUE(SegmentIntersection({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, X));
    EXPECT_EQ(X, (TFieldPoint{5, 5}));

    // Touching at an end point.
    EXPECT_TRUE(SegmentIntersection({{0, 0}, {5, 5}}, {{5, 5}, {9, 0}}, X));
    EXPECT_EQ(X, (TFieldPoint{5, 5}));

    // The lines cross beyond the segments: false, but X gets the crossing.
    EXPECT_FALSE(SegmentIntersection({{0, 0}, {1, 1}}, {{10, 0}, {10, 1}}, X));
    EXPECT_EQ(X, (TFieldPoint{10, 10}));

    // Parallel: X is left alone.
    X = {-1, -1};
    EXPECT_FALSE(SegmentIntersection({{0, 0}, {1, 1}}, {{0, 1}, {1, 2}}, X));
    EXPECT_EQ(X, (TFieldPoint{-1, -1}));
}

struct ClipCase {
    std::string Name;
    TFieldSegment S;
    bool Result;
    TFieldSegment C;  // only compared when Result is true
};

class ClipToFieldTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipToFieldTest, GivesTheVisiblePart) {
    const ClipCase& t = GetParam();
    TFieldSegment C{{-7, -7}, {-7, -7}};
    ASSERT_EQ(ClipToField(t.S, C), t.Result);
    if (t.Result) {
        EXPECT_EQ(C.P1, t.C.P1);
        EXPECT_EQ(C.P2, t.C.P2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipToFieldTest,
    ::testing::Values(
        ClipCase{"Inside", {{10, 20}, {30, 40}}, true, {{10, 20}, {30, 40}}},
        ClipCase{"BothLeft", {{-1, 20}, {-5, 300}}, false, {}},
        ClipCase{"BothAbove", {{-10, 366}, {600, 400}}, false, {}},
        // Two hits, left border first, then right.
        ClipCase{"AcrossLeftToRight", {{-10, 100}, {600, 100}}, true, {{0, 100}, {564, 100}}},
        // The inside point first, the exit on the top border.
        ClipCase{"OutThroughTop", {{100, 100}, {100, 400}}, true, {{100, 100}, {100, 365}}},
        // Swapped so that the inside point comes first.
        ClipCase{"InsideEndSecond", {{600, 100}, {100, 100}}, true, {{100, 100}, {564, 100}}},
        // Only touches the corner (0, 365) from outside: two equal hits.
        ClipCase{"TouchesCorner", {{-10, 355}, {10, 375}}, false, {}},
        // Through the corner (0, 365) and out through the bottom: three hits,
        // the first and the third are farthest apart.
        ClipCase{"ThroughCornerThreeHits", {{-10, 375}, {600, -235}}, true, {{0, 365}, {365, 0}}},
        // Starts on the left border: the left border is met first, giving a
        // single point.
        ClipCase{"StartsOnLeftBorder", {{0, 100}, {600, 100}}, true, {{0, 100}, {0, 100}}},
        // Through the corner (0, 0) and out through the top: the hits are
        // (365, 365) on the top and (0, 0) twice; the pairs 1-2 and 1-3 are
        // equally far apart and the first visited wins.
        ClipCase{"EqualPairsFirstWins", {{-10, -10}, {400, 400}}, true, {{365, 365}, {0, 0}}},
        ClipCase{"MissesNearCorner", {{-10, 360}, {10, 380}}, false, {}}),
    [](const auto& row) { return row.param.Name; });

TEST(ClipToFieldTest, DamagedCoordinatesNeverClipToSomething) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TFieldSegment C;
    EXPECT_FALSE(ClipToField({{nan, nan}, {nan, nan}}, C));
    EXPECT_FALSE(ClipToField({{nan, 10}, {20, nan}}, C));
    // Infinite ends turn the line's intercept into NaN; no crash, no hit.
    EXPECT_FALSE(ClipToField({{-inf, 100}, {inf, 100}}, C));
}

TEST(ComputeLabelPointsTest, HalfwayBetweenSeedAndPerimeterCentroid) {
    TBoard board{};
    // A square with its seed off-centre, and a long thin rectangle whose
    // perimeter centroid (200, 5) is weighted by its edge lengths.
    board.VertexCounts[1] = 4;
    board.Polygons[1][0] = {0, 0};
    board.Polygons[1][1] = {10, 0};
    board.Polygons[1][2] = {10, 10};
    board.Polygons[1][3] = {0, 10};
    board.Points[1] = {2, 2};

    board.VertexCounts[2] = 4;
    board.Polygons[2][0] = {100, 0};
    board.Polygons[2][1] = {300, 0};
    board.Polygons[2][2] = {300, 10};
    board.Polygons[2][3] = {100, 10};
    board.Points[2] = {120, 9};

    CellArray<TFieldPoint> labels;
    ComputeLabelPoints(board, labels);
    EXPECT_EQ(labels[1], (TFieldPoint{3.5, 3.5}));
    EXPECT_EQ(labels[2], (TFieldPoint{160, 7}));
}

TEST(ComputeLabelPointsTest, DamagedVertexCountsStayInsideThePolygon) {
    TBoard board{};
    for (int c = 1; c <= CellCount; ++c) {
        board.Points[c] = {1, 1};
    }
    board.VertexCounts[1] = 1000000;
    board.VertexCounts[2] = -5;
    board.VertexCounts[3] = std::numeric_limits<int32_t>::min();
    CellArray<TFieldPoint> labels;
    ComputeLabelPoints(board, labels);  // ASan guards the reads
    // No perimeter: nothing to average, and the label point is no number.
    EXPECT_TRUE(std::isnan(labels[2].X));
}

}  // namespace
}  // namespace zandvonk
