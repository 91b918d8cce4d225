// The icon at every installed size: a mine that fills its square, with
// transparent corners, a light rim wherever it meets the transparency (so it
// reads on a dark panel) and a dark body (so it reads on a light one).
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "ui/app_icon.h"

namespace zandvonk {
namespace {

int Lightness(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

bool Opaque(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
}

class AppIconTest : public ::testing::TestWithParam<int> {};

TEST_P(AppIconTest, LightRimAroundADarkMineThatFillsTheSquare) {
    const int size = GetParam();
    const QImage icon = AppIconImage(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());

    int opaque = 0;
    int dark = 0;
    int left = size;
    int right = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = icon.pixel(x, y);
            ASSERT_TRUE(qAlpha(c) == 0 || qAlpha(c) == 255) << x << "," << y;
            if (!Opaque(icon, x, y)) {
                continue;
            }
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
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
        EXPECT_FALSE(Opaque(icon, corner.x(), corner.y()));
    }
    EXPECT_LE(left, size / 16);
    EXPECT_GE(right, size - 1 - size / 16);
    EXPECT_GE(opaque, size * size / 3);
    EXPECT_GE(dark, opaque / 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, ::testing::ValuesIn(AppIconSizes));

}  // namespace
}  // namespace zandvonk
