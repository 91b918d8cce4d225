// Numbers drawn with the toolkit's real glyphs rather than the stand-in.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <string>

#include "qt_text/qt_text_source.h"
#include "render/field_picture.h"

namespace zandvonk {
namespace {

class RealNumberTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "field_qt_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);  // lives for the whole test program
        }
    }
};

// The glyphs land in the box from the number's top-left corner onwards, in
// the count's colour on silver, and a second digit extends to the right.
TEST_F(RealNumberTest, DigitsStartAtTheLabelOrigin) {
    QtTextSource text;
    FieldPicture picture(&text);
    picture.LabelPoints[1] = {100, 200};  // origin (95, 157)
    for (const int count : {1, 10}) {
        picture.ClearBoardBitmap();
        picture.DrawNumber(1, count);
        const Color colour = NumberColor(count);
        int left = FieldWidth;
        int right = -1;
        int top = FieldHeight;
        for (int y = 0; y < FieldHeight; ++y) {
            for (int x = 0; x < FieldWidth; ++x) {
                const Color c = picture.BoardBitmap.Pixel(x, y);
                if (c == Silver) {
                    continue;
                }
                ASSERT_EQ(c, colour) << x << "," << y;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
        }
        ASSERT_GE(right, left) << "nothing drawn for " << count;
        EXPECT_GE(left, 95);
        EXPECT_GE(top, 157);
        EXPECT_LT(right, 95 + text.TextWidth(std::to_string(count), picture.BoardCanvas.Font));
        EXPECT_LT(top, 157 + 15);
        if (count == 10) {
            EXPECT_GT(right - left, 8);  // two glyphs side by side
        }
    }
}

}  // namespace
}  // namespace zandvonk
