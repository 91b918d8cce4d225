#include "render/window_frame.h"

#include <gtest/gtest.h>

#include "model/window_layout.h"
#include "render/basic_colors.h"

namespace zandvonk {
namespace {

constexpr Color Form = Rgb(212, 208, 200);

struct Ring {
    const char* name;
    int L, T, R, B;
    // Colours of the four edges (without corners) and of the four corners.
    Color top, left, bottom, right;
    Color topLeft, topRight, bottomLeft, bottomRight;
};

// Raised: top and left white. Sunken: bottom and right white. In both the
// top-right corner is white and the bottom-left one gray.
constexpr Ring Raised(const char* n, int L, int T, int R, int B) {
    return {n, L, T, R, B, White, White, Gray, Gray, White, White, Gray, Gray};
}
constexpr Ring Sunken(const char* n, int L, int T, int R, int B) {
    return {n, L, T, R, B, Gray, Gray, White, White, Gray, White, Gray, White};
}

void ExpectRing(const Bitmap& image, const Ring& r) {
    SCOPED_TRACE(r.name);
    for (int x = r.L + 1; x < r.R; ++x) {
        EXPECT_EQ(image.Pixel(x, r.T), r.top) << "top x " << x;
        EXPECT_EQ(image.Pixel(x, r.B), r.bottom) << "bottom x " << x;
    }
    for (int y = r.T + 1; y < r.B; ++y) {
        EXPECT_EQ(image.Pixel(r.L, y), r.left) << "left y " << y;
        EXPECT_EQ(image.Pixel(r.R, y), r.right) << "right y " << y;
    }
    EXPECT_EQ(image.Pixel(r.L, r.T), r.topLeft);
    EXPECT_EQ(image.Pixel(r.R, r.T), r.topRight);
    EXPECT_EQ(image.Pixel(r.L, r.B), r.bottomLeft);
    EXPECT_EQ(image.Pixel(r.R, r.B), r.bottomRight);
}

struct FrameTest : ::testing::Test {
    Bitmap image{ImageWidth, ImageHeight, Rgb(9, 9, 9)};
    void SetUp() override {
        Canvas canvas(image);
        DrawFrame(canvas, Form);
    }
};

TEST_F(FrameTest, RingsAndWellsHaveTheirEdgeAndCornerColours) {
    constexpr int W = ImageWidth;
    constexpr int H = ImageHeight;
    const Ring rings[] = {
        Raised("outer 0", 0, 0, W - 1, H - 1),
        Raised("outer 1", 1, 1, W - 2, H - 2),
        Raised("outer 2", 2, 2, W - 3, H - 3),
        Sunken("field inner", 11, 54, 577, 421),
        Sunken("field outer", 10, 53, 578, 422),
        Sunken("panel inner", 11, 10, 577, 44),
        Sunken("panel outer", 10, 9, 578, 45),
        Sunken("left counter", 17, 15, 60, 39),
        Sunken("right counter", 527, 15, 570, 39),
        // The face button: inner ring raised, corners drawn by the path's order.
        {"face inner", 280, 16, 304, 38, White, White, Gray, Gray, White, White, Gray, Gray},
        {"face outer", 279, 15, 305, 39, Gray, Gray, Black, Black, Gray, Gray, Black, Black},
    };
    for (const Ring& r : rings) {
        ExpectRing(image, r);
    }
}

TEST_F(FrameTest, EverythingElseIsTheFormColour) {
    // Spots inside the bevel, the wells, the counters and the button.
    const int spots[][2] = {{3, 3},    {585, 429}, {12, 55},  {300, 200}, {575, 419},
                            {12, 11},  {18, 16},   {59, 38},  {528, 16},  {569, 38},
                            {281, 17}, {303, 37},  {292, 27}, {9, 9},     {579, 46},
                            {150, 50}, {16, 30},   {61, 30},  {278, 30},  {306, 30}};
    for (const auto& s : spots) {
        EXPECT_EQ(image.Pixel(s[0], s[1]), Form) << s[0] << "," << s[1];
    }
    // The whole image was overwritten: only frame colours remain.
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            const Color c = image.Pixel(x, y);
            ASSERT_TRUE(c == Form || c == White || c == Gray || c == Black) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace zandvonk
