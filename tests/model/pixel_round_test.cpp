/*
 * Checks the rounding of a double to a whole pixel: to the nearest number, with halves going to
 * the even neighbour, and with values out of range held at plus or minus PixelRoundLimit.
 */
#include "model/pixel_round.h"

#include <gtest/gtest.h>

#include <limits>

namespace zandvonk {
namespace {

// Halves go up or down depending on the neighbour: 2.5 gives 2, but 3.5 gives 4. Adding 0.5 and
// cutting off would turn 2.5 into 3.
TEST(RoundHalfEven, RoundsToNearestWithHalvesToEven) {
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2},    {3.5, 4},        {10.5, 10},      {11.5, 12},   {0.5, 0},
        {1.5, 2},    {-0.5, 0},       {-1.5, -2},      {-2.5, -2},   {2.4999, 2},
        {2.5001, 3}, {10.707107, 11}, {11.414214, 11}, {-3.2, -3},   {-3.7, -4},
        {0.0, 0},    {-0.0, 0},       {564.0, 564},    {364.5, 364},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
}

TEST(RoundHalfEven, ClampsValuesNoPixelCanHave) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundHalfEven(1e300), PixelRoundLimit);
    EXPECT_EQ(RoundHalfEven(-1e300), -PixelRoundLimit);
    EXPECT_EQ(RoundHalfEven(inf), PixelRoundLimit);
    EXPECT_EQ(RoundHalfEven(-inf), -PixelRoundLimit);
    // NaN has no nearest number, yet the result is fixed: the lower limit.
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::quiet_NaN()), -PixelRoundLimit);
    // 3e9 does not fit a 32-bit int, so the clamp has to come before the conversion.
    EXPECT_EQ(RoundHalfEven(3e9), PixelRoundLimit);
    // The limit lies far outside every bitmap the game draws on.
    EXPECT_GT(PixelRoundLimit, 100000);
}

}  // namespace
}  // namespace zandvonk
