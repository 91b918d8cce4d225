#include "model/window_layout.h"

#include <gtest/gtest.h>

namespace zandvonk {
namespace {

TEST(FieldPixels, BitmapPixelsRoundHalvesToEven) {
    const struct {
        TFieldPoint P;
        int X;
        int Y;
    } cases[] = {{{100.5, 200.5}, 100, 165},
                 {{101.5, 200.4}, 102, 165},
                 {{10.5, 0}, 10, 365},
                 {{11.5, 364.6}, 12, 0}};
    for (const auto& c : cases) {
        const Pixel p = BitmapPixelOf(c.P);
        EXPECT_EQ(p.X, c.X) << c.P.X;
        EXPECT_EQ(p.Y, c.Y) << c.P.Y;
        const Pixel w = WindowPixelOf(c.P);
        EXPECT_EQ(w.X, c.X + 12) << c.P.X;
        EXPECT_EQ(w.Y, c.Y + 55) << c.P.Y;
    }
}

// The mouse protocol reads pixels back into the field that the drawing put
// there: the two directions must agree on every pixel of the field area.
TEST(FieldPixels, WindowPixelAndFieldPointAreInverse) {
    EXPECT_EQ(FieldPointAt(12, 55), (TFieldPoint{0, 365}));
    EXPECT_EQ(FieldPointAt(576, 420), (TFieldPoint{564, 0}));
    for (int y = FieldAreaTop; y <= FieldAreaBottom; ++y) {
        for (int x = FieldAreaLeft; x <= FieldAreaRight; ++x) {
            const Pixel back = WindowPixelOf(FieldPointAt(x, y));
            ASSERT_EQ(back.X, x);
            ASSERT_EQ(back.Y, y);
        }
    }
}

}  // namespace
}  // namespace zandvonk
