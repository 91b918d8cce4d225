// The icon at every installed size: a mine that fills its square, with
// transparent corners, a light rim wherever it meets the transparency (so it
// reads on a dark panel) and a dark body (so it reads on a light one).
#include "render/app_icon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zandvonk {
namespace {

int Lightness(Color c) {
    const auto red = static_cast<int>((c >> 16) & 0xFF);
    const auto green = static_cast<int>((c >> 8) & 0xFF);
    const auto blue = static_cast<int>(c & 0xFF);
    return (red * 299 + green * 587 + blue * 114) / 1000;
}

bool Opaque(const Bitmap& icon, int x, int y) {
    return x >= 0 && y >= 0 && x < icon.Width() && y < icon.Height() &&
           icon.Pixel(x, y) != AppIconBackdrop;
}

class AppIconTest : public ::testing::TestWithParam<int> {};

TEST_P(AppIconTest, LightRimAroundADarkMineThatFillsTheSquare) {
    const int size = GetParam();
    const Bitmap icon = DrawAppIcon(size);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);

    int opaque = 0;
    int dark = 0;
    int left = size;
    int right = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!Opaque(icon, x, y)) {
                continue;
            }
            const Color c = icon.Pixel(x, y);
            ++opaque;
            dark += Lightness(c) < 64 ? 1 : 0;
            left = std::min(left, x);
            right = std::max(right, x);
            // The silhouette is the same turned half round, so the mine sits
            // in the middle of its square.
            EXPECT_TRUE(Opaque(icon, size - 1 - x, size - 1 - y)) << x << "," << y;
            const bool edge = !Opaque(icon, x - 1, y) || !Opaque(icon, x + 1, y) ||
                              !Opaque(icon, x, y - 1) || !Opaque(icon, x, y + 1);
            if (edge) {
                EXPECT_GE(Lightness(c), 200) << "pixel " << x << "," << y << " on the edge";
            }
        }
    }
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1},
                               std::pair{size - 1, size - 1}}) {
        EXPECT_FALSE(Opaque(icon, x, y));
    }
    EXPECT_LE(left, size / 16);
    EXPECT_GE(right, size - 1 - size / 16);
    EXPECT_GE(opaque, size * size / 3);
    EXPECT_GE(dark, opaque / 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, ::testing::ValuesIn(AppIconSizes));

}  // namespace
}  // namespace zandvonk
