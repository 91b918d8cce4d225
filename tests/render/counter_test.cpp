/*
 * Checks the seven-segment counters against an independent model of their pixels. SegmentPixels
 * lists the pixels of one segment, DigitPixels joins the segments that Lit names for a digit, and
 * ExpectShows compares three such digits with the drawn area pixel by pixel. The fixture draws the
 * window frame first, because the counters are painted into wells that belong to it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <utility>

#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"

namespace zandvonk {
namespace {

constexpr Color Form = Rgb(212, 208, 200);

using PixelSet = std::set<std::pair<int, int>>;

// The segments as the pixels they cover: x relative to the digit, y absolute.
PixelSet SegmentPixels(int Dx, int segment) {
    PixelSet p;
    // Both helpers include their end coordinates, so row(17, 2, 11) covers ten pixels.
    auto row = [&](int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x)
            p.emplace(Dx + x, y);
    };
    auto column = [&](int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            p.emplace(Dx + x, y);
    };
    // Segment 1 is the top bar, 4 the middle and 7 the bottom; 2 and 3 are the upper left and
    // right, 5 and 6 the lower ones.
    switch (segment) {
        case 1:
            row(17, 2, 11), row(18, 3, 10), row(19, 4, 9);
            break;
        case 2:
            column(1, 18, 26), column(2, 19, 25), column(3, 20, 24);
            break;
        case 3:
            column(12, 18, 26), column(11, 19, 25), column(10, 20, 24);
            break;
        case 4:
            row(26, 4, 10), row(27, 3, 11), row(28, 4, 10);
            break;
        case 5:
            column(1, 28, 36), column(2, 29, 35), column(3, 30, 34);
            break;
        case 6:
            column(12, 28, 36), column(11, 29, 35), column(10, 30, 34);
            break;
        case 7:
            row(37, 2, 11), row(36, 3, 10), row(35, 4, 9);
            break;
    }
    return p;
}

// Lit segments of 0..9 and the minus sign.
const char* const Lit[11] = {"123567", "36",  "13457",   "13467",  "2346", "12467",
                             "124567", "136", "1234567", "123467", "4"};

PixelSet DigitPixels(int Dx, int digit) {
    PixelSet p;
    for (const char* s = Lit[digit]; *s; ++s) {
        // The characters of a Lit entry are segment numbers: "36" for the digit 1 lights the two
        // right-hand segments.
        p.merge(SegmentPixels(Dx, *s - '0'));
    }
    return p;
}

struct CounterTest : ::testing::Test {
    Bitmap image{ImageWidth, ImageHeight};
    Canvas canvas{image};
    void SetUp() override { DrawFrame(canvas, Form); }

    // Every pixel of the counter's black area is red exactly where the three
    // expected digits light it, black elsewhere.
    void ExpectShows(int X, const int (&digits)[3]) {
        // The digits are 14 pixels apart, so three of them fill the 42 columns from X; rows 16 to
        // 38 are the black area's height.
        PixelSet red;
        for (int p = 0; p < 3; ++p) {
            red.merge(DigitPixels(X + 14 * p, digits[p]));
        }
        for (int y = 16; y < 39; ++y) {
            for (int x = X; x < X + 42; ++x) {
                ASSERT_EQ(image.Pixel(x, y), red.count({x, y}) ? Red : Black)
                    << "pixel " << x << "," << y;
            }
        }
    }
};

TEST_F(CounterTest, ShowsClampedValuesWithLeadingZerosAndMinus) {
    // The minus is looked up in Lit like a digit, so its entry must stand at index MinusDigit.
    constexpr int M = MinusDigit;
    // Values are held to -99 to 999. A minus takes the first place and zeros fill the gap: -7
    // shows as minus, 0, 7, and -100 shows like -99.
    const struct {
        int value;
        int digits[3];
    } cases[] = {
        {0, {0, 0, 0}},    {7, {0, 0, 7}},       {-7, {M, 0, 7}},      {-5, {M, 0, 5}},
        {123, {1, 2, 3}},  {456, {4, 5, 6}},     {789, {7, 8, 9}},     {10, {0, 1, 0}},
        {999, {9, 9, 9}},  {1000, {9, 9, 9}},    {INT_MAX, {9, 9, 9}}, {-99, {M, 9, 9}},
        {-100, {M, 9, 9}}, {INT_MIN, {M, 9, 9}}, {888, {8, 8, 8}},     {-88, {M, 8, 8}},
    };
    for (const Counter which : {Counter::Mines, Counter::Clock}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("which " + std::to_string(static_cast<int>(which)) + " value " +
                         std::to_string(c.value));
            // The frame is not redrawn between cases, so each call also has to clear the segments
            // left by the previous value.
            DrawCounter(canvas, which, c.value);
            ExpectShows(which == Counter::Mines ? 18 : 528, c.digits);
        }
    }
    // The canvas keeps the colours of the last counter drawn; they are not restored.
    EXPECT_EQ(canvas.PenColor, Red);
    EXPECT_EQ(canvas.BrushColor, Black);
}

TEST_F(CounterTest, StaysInsideItsWellAndKeepsFirstAndLastColumnBlack) {
    // Any value other than the mine counter's selects the right counter.
    DrawCounter(canvas, static_cast<Counter>(-3), 888);
    DrawCounter(canvas, Counter::Mines, -88);
    for (const int X : {18, 528}) {
        for (int y = 16; y < 39; ++y) {
            EXPECT_EQ(image.Pixel(X, y), Black) << X << "," << y;
            // Column 41 is column 13 of the third digit, which starts at offset 28; segments use
            // columns 1 to 12 only.
            EXPECT_EQ(image.Pixel(X + 41, y), Black) << X + 41 << "," << y;
        }
        // The well's ring around the black area is untouched.
        EXPECT_EQ(image.Pixel(X - 1, 20), Gray);
        EXPECT_EQ(image.Pixel(X + 42, 20), White);
        EXPECT_EQ(image.Pixel(X + 10, 15), Gray);
        EXPECT_EQ(image.Pixel(X + 10, 39), White);
    }
    // Drawing the left counter afterwards must not have changed the right one.
    ExpectShows(528, {8, 8, 8});
}

TEST(DrawDigit, IgnoresValuesThatAreNoDigit) {
    Bitmap image(60, 40, Black);
    Canvas canvas(image);
    // A red pen on a black image makes any stray segment visible.
    canvas.PenColor = Red;
    // 11 and -1 lie just outside the indices 0 to 10 that Lit has for digits and minus.
    DrawDigit(canvas, 5, 11);
    DrawDigit(canvas, 5, -1);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(image.Pixel(x, y), Black);
        }
    }
}

}  // namespace
}  // namespace zandvonk
