#include "render/line_pixels.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zandvonk {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

// A clip box wide enough that nothing in these tests is cut.
constexpr PixelBox Wide{-1000, -1000, 1000, 1000};

Pixels Collect(int x0, int y0, int x1, int y1, PixelBox clip = Wide) {
    Pixels out;
    LinePixels line(x0, y0, x1, y1, clip);
    int x = 0;
    int y = 0;
    while (line.Next(x, y)) {
        out.emplace_back(x, y);
    }
    return out;
}

TEST(LinePixels, AxisAndDiagonalLinesAreExact) {
    EXPECT_EQ(Collect(2, 3, 6, 3), (Pixels{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    EXPECT_EQ(Collect(6, 3, 2, 3), (Pixels{{6, 3}, {5, 3}, {4, 3}, {3, 3}}));
    EXPECT_EQ(Collect(1, 1, 1, 4), (Pixels{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(Collect(1, 4, 1, 1), (Pixels{{1, 4}, {1, 3}, {1, 2}}));
    EXPECT_EQ(Collect(0, 0, 3, 3), (Pixels{{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(Collect(4, 7, 7, 4), (Pixels{{4, 7}, {5, 6}, {6, 5}}));
    EXPECT_EQ(Collect(3, 3, 0, 0), (Pixels{{3, 3}, {2, 2}, {1, 1}}));
    EXPECT_EQ(Collect(12, 12, 9, 15), (Pixels{{12, 12}, {11, 13}, {10, 14}}));
}

TEST(LinePixels, LineToItselfOrEmptyClipYieldsNothing) {
    EXPECT_TRUE(Collect(5, 5, 5, 5).empty());
    EXPECT_TRUE(Collect(0, 0, 9, 9, PixelBox{0, 0, 0, 10}).empty());
}

// Every slope: the walk starts at the start pixel, moves in 8-connected unit
// steps, has max(|dx|, |dy|) pixels, and one more step would reach the end.
TEST(LinePixels, EverySlopeIsEightConnectedAndStopsBeforeTheEnd) {
    for (int ex = -13; ex <= 13; ++ex) {
        for (int ey = -13; ey <= 13; ++ey) {
            if (ex == 0 && ey == 0) {
                continue;
            }
            const Pixels p = Collect(0, 0, ex, ey);
            ASSERT_EQ(p.size(), static_cast<std::size_t>(std::max(std::abs(ex), std::abs(ey))))
                << ex << "," << ey;
            EXPECT_EQ(p.front(), std::make_pair(0, 0));
            for (std::size_t i = 1; i <= p.size(); ++i) {
                const auto next = i < p.size() ? p[i] : std::make_pair(ex, ey);
                const int sx = next.first - p[i - 1].first;
                const int sy = next.second - p[i - 1].second;
                EXPECT_TRUE(std::abs(sx) <= 1 && std::abs(sy) <= 1 && (sx != 0 || sy != 0))
                    << "step " << i << " of line to " << ex << "," << ey;
            }
        }
    }
}

// Clipping must not change which pixels of the line are set inside the box.
TEST(LinePixels, ClippedLineKeepsTheUnclippedPixels) {
    const PixelBox box{2, 3, 9, 8};
    const int ends[][4] = {{-20, -7, 25, 19}, {0, 0, 11, 4},  {30, 1, -5, 9}, {5, -40, 6, 50},
                           {9, 9, 2, 3},      {-3, 5, 12, 5}, {4, -1, 4, 20}, {-8, 17, 17, -8}};
    for (const auto& e : ends) {
        Pixels expected;
        for (const auto& p : Collect(e[0], e[1], e[2], e[3])) {
            if (p.first >= box.Left && p.first < box.Right && p.second >= box.Top &&
                p.second < box.Bottom) {
                expected.push_back(p);
            }
        }
        EXPECT_EQ(Collect(e[0], e[1], e[2], e[3], box), expected)
            << e[0] << "," << e[1] << " to " << e[2] << "," << e[3];
    }
}

TEST(LinePixels, ExtremeCoordinatesStayInsideTheBoxAndFinishQuickly) {
    const PixelBox box{0, 0, 10, 10};
    const int ends[][4] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                           {INT_MAX, INT_MIN, INT_MIN, INT_MAX},
                           {INT_MIN, 5, INT_MAX, 5},
                           {3, INT_MAX, 3, INT_MIN},
                           {INT_MIN, INT_MIN, INT_MIN, INT_MAX},
                           {0, 0, INT_MAX, 1},
                           {INT_MIN, 0, 0, 0},
                           {-5, -5, INT_MAX, INT_MAX - 3}};
    for (const auto& e : ends) {
        const Pixels p = Collect(e[0], e[1], e[2], e[3], box);
        EXPECT_LE(p.size(), 10u);
        for (const auto& [x, y] : p) {
            EXPECT_TRUE(x >= 0 && x < 10 && y >= 0 && y < 10) << x << "," << y;
        }
    }
    // The long diagonal crosses the box along its own diagonal.
    EXPECT_EQ(Collect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, box).size(), 10u);
    EXPECT_EQ(Collect(INT_MIN, 5, INT_MAX, 5, box).size(), 10u);
    EXPECT_EQ(Collect(3, INT_MAX, 3, INT_MIN, box).size(), 10u);
    EXPECT_EQ(Collect(INT_MIN, 0, 0, 0, box).size(), 0u);  // the end pixel (0,0) is not set
}

// A long shallow line cut to a small box gives the same pixels as walking it
// whole (a few thousand steps, so the comparison is cheap).
TEST(LinePixels, LongLineClippedMatchesFullWalk) {
    const PixelBox box{100, 100, 140, 130};
    const int x0 = -2000, y0 = -700, x1 = 3001, y1 = 1234;
    Pixels expected;
    for (const auto& p : Collect(x0, y0, x1, y1, PixelBox{-5000, -5000, 5000, 5000})) {
        if (p.first >= box.Left && p.first < box.Right && p.second >= box.Top &&
            p.second < box.Bottom) {
            expected.push_back(p);
        }
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Collect(x0, y0, x1, y1, box), expected);
}

}  // namespace
}  // namespace zandvonk
