// The icon as the window and the installed files have it: the drawing's
// backdrop fully transparent, every other pixel opaque in its own colour.
#include "ui/window/app_icon_image.h"

#include <gtest/gtest.h>

#include <QImage>

#include "render/app_icon.h"

namespace zandvonk {
namespace {

class AppIconImageTest : public ::testing::TestWithParam<int> {};

TEST_P(AppIconImageTest, TheBackdropIsTransparentAndTheMineOpaque) {
    const int size = GetParam();
    const Bitmap drawn = DrawAppIcon(size);
    const QImage icon = AppIconImage(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb c = icon.pixel(x, y);
            if (drawn.Pixel(x, y) == AppIconBackdrop) {
                ASSERT_EQ(qAlpha(c), 0) << x << "," << y;
            } else {
                ASSERT_EQ(c, drawn.Pixel(x, y) | 0xFF000000u) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconImageTest, ::testing::ValuesIn(AppIconSizes));

}  // namespace
}  // namespace zandvonk
