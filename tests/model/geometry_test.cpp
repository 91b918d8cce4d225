/*
 * Checks the distance between points, the line halfway between two points, and the crossing of two
 * lines. A TLineEq that is Vertical keeps its x position in Slope; any other line is y = Slope * x
 * + Intercept. Bisector produces such lines and IntersectLines takes them, so both tables rest on
 * this convention. Comparisons are exact, without a tolerance, so rewriting a formula into a
 * mathematically equal one can fail here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "model/geometry.h"

namespace zandvonk {
namespace {

// The last check uses coordinates without a neat result: swapping the points must give the very
// same double, not just a close one.
TEST(Distance, ThreeFourFiveAndSymmetry) {
    EXPECT_EQ(Distance({0, 0}, {3, 4}), 5.0);
    EXPECT_EQ(Distance({3, 4}, {0, 0}), 5.0);
    EXPECT_EQ(Distance({1.5, -2}, {-7, 11.25}), Distance({-7, 11.25}, {1.5, -2}));
}

// For a vertical line, slope is the expected x position. The intercept is then left unchecked,
// since the line does not depend on it.
struct BisectorCase {
    const char* name;
    TFieldPoint a, b;
    bool vertical;
    double slope;
    std::optional<double> intercept;  // none for vertical lines
};

class BisectorTable : public testing::TestWithParam<BisectorCase> {};

TEST_P(BisectorTable, GivesTheLineAsStored) {
    const auto& c = GetParam();
    const TLineEq L = Bisector(c.a, c.b);
    EXPECT_EQ(L.Vertical, c.vertical);
    EXPECT_EQ(L.Slope, c.slope);
    // -0.0 and 0.0 compare equal, so the sign needs its own check. For points above each other the
    // order decides it: a higher second point gives -0.0, a lower one 0.0.
    EXPECT_EQ(std::signbit(L.Slope), std::signbit(c.slope)) << "sign of zero";
    if (c.intercept) {
        EXPECT_EQ(L.Intercept, *c.intercept);
    }
}

// In the diagonal case the midpoint is (2, 2) and the slope -1, so the intercept is 2 + 2 = 4. The
// mirror cases pair a point with its image across a border, and the bisector is the border itself:
// 361 and 369 give y = 365.
INSTANTIATE_TEST_SUITE_P(
    Cases, BisectorTable,
    testing::Values(
        BisectorCase{"horizontal_pair_vertical_line", {0, 0}, {10, 0}, true, 5.0, std::nullopt},
        BisectorCase{"diagonal", {1, 1}, {3, 3}, false, -1.0, 4.0},
        BisectorCase{"above_each_other_negative_zero", {0, 0}, {0, 10}, false, -0.0, 5.0},
        BisectorCase{"mirror_left_border", {7, 20}, {-7, 20}, true, 0.0, std::nullopt},
        BisectorCase{"mirror_right_border", {550, 20}, {578, 20}, true, 564.0, std::nullopt},
        BisectorCase{"mirror_bottom_border", {40, 3}, {40, -3}, false, 0.0, 0.0},
        BisectorCase{"mirror_top_border", {40, 361}, {40, 369}, false, -0.0, 365.0}),
    [](const auto& row) { return std::string(row.param.name); });

struct IntersectCase {
    const char* name;
    TLineEq l1, l2;
    std::optional<TFieldPoint> crossing;  // none: false and P untouched
};

class IntersectTable : public testing::TestWithParam<IntersectCase> {};

// P starts at a point that no case expects as a crossing. A failed call must leave it there, so a
// caller may not take P as a result without looking at the return value.
TEST_P(IntersectTable, CrossesOrLeavesPointAlone) {
    const auto& c = GetParam();
    const TFieldPoint sentinel{123.0, 456.0};
    TFieldPoint P = sentinel;
    const bool ok = IntersectLines(c.l1, c.l2, P);
    ASSERT_EQ(ok, c.crossing.has_value());
    EXPECT_EQ(P, c.crossing.value_or(sentinel));
}

// The first two cross where x = 5 and y = -5 + 4 = -1, in whichever order they are passed. The
// last two meet where x = -x + 4, at (2, 2).
const TLineEq kVertical5{true, 5.0, 0.0};
const TLineEq kMinusXPlus4{false, -1.0, 4.0};
const TLineEq kIdentity{false, 1.0, 0.0};

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectTable,
    testing::Values(
        IntersectCase{"vertical_first", kVertical5, kMinusXPlus4, TFieldPoint{5, -1}},
        IntersectCase{"vertical_second", kMinusXPlus4, kVertical5, TFieldPoint{5, -1}},
        IntersectCase{"two_slopes", kIdentity, kMinusXPlus4, TFieldPoint{2, 2}},
        IntersectCase{"parallel_distinct", kIdentity, TLineEq{false, 1.0, 3.0}, std::nullopt},
        IntersectCase{"same_line", kMinusXPlus4, kMinusXPlus4, std::nullopt},
        IntersectCase{"both_vertical", kVertical5, TLineEq{true, 7.0, 0.0}, std::nullopt},
        IntersectCase{"negative_and_positive_zero", TLineEq{false, -0.0, 5.0},
                      TLineEq{false, 0.0, 9.0}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Swapping the arguments keeps the crossing but may change the last bits of Y, so callers that
// need the same bits must keep the order of the lines.
TEST(IntersectLines, YComesFromTheFirstLineAsStored) {
    // Two lines through (1/3, ~) whose own y values differ in the last bits.
    const TLineEq a{false, 0.1, 0.2};
    const TLineEq b{false, 0.7, 0.0};
    TFieldPoint P;
    ASSERT_TRUE(IntersectLines(a, b, P));
    EXPECT_EQ(P.Y, a.Slope * P.X + a.Intercept);
    TFieldPoint Q;
    ASSERT_TRUE(IntersectLines(b, a, Q));
    EXPECT_EQ(Q.Y, b.Slope * Q.X + b.Intercept);
}

}  // namespace
}  // namespace zandvonk
