/*
 * Checks the text that QtTextSource paints by reading pixels back from a Bitmap. Paper, ink and
 * box background have different colours, so a pixel's colour tells which part of the drawing set
 * it. The fixture's SetUp makes sure an application object exists before a test body measures or
 * draws. Extent reduces a drawn bitmap to a bounding box and a pixel count, and the expectations
 * compare these with each other or with loose limits, because exact glyph shapes depend on the
 * font in use.
 */
#include "qt_text/qt_text_source.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <climits>

#include "render/canvas.h"

namespace zandvonk {
namespace {

constexpr Color Paper = Rgb(10, 20, 30);
constexpr Color Ink = Rgb(0, 0, 255);
constexpr Color Back = Rgb(192, 192, 192);

// The toolkit needs an application object; the offscreen platform keeps the
// tests headless.
void EnsureApplication() {
    // QGuiApplication keeps using argc and argv after its constructor returns, so they are static
    // and outlive this call.
    static int argc = 1;
    static char name[] = "qt_text_tests";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        // The platform is chosen while the application is constructed, so the variable must be set
        // before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

struct Box {
    // The edges start inverted, so the first matching pixel sets all four through min and max.
    // With no match count stays 0 and the edges mean nothing; right - left would then overflow.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
    int count = 0;
};

// The bounding box and number of pixels of colour c.
Box Extent(const Bitmap& b, Color c) {
    Box box;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (b.Pixel(x, y) == c) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    }
    return box;
}

struct QtTextTest : ::testing::Test {
    // The fixture's members are constructed before SetUp runs, so in the first test text can exist
    // before the application does.
    void SetUp() override { EnsureApplication(); }
    QtTextSource text;
    FontSpec Font(int height, bool bold) const {
        FontSpec f;
        f.PixelHeight = height;
        f.Bold = bold;
        f.FontColor = Ink;
        return f;
    }
};

TEST_F(QtTextTest, DrawsInkOnAnOpaqueBoxOfAdvanceWidthAndFontHeight) {
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        Bitmap b(120, 60, Paper);
        const FontSpec font = Font(15, bold);
        text.TextOut(b, 7, 5, "38", font, Back);
        const int width = text.TextWidth("38", font);
        const int height = text.TextHeight(font);
        ASSERT_GT(width, 0);
        ASSERT_GE(height, 15);
        for (int y = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x) {
                // Half-open in both directions: with a width of 16 the box covers columns 7 to 22.
                const bool inBox = x >= 7 && x < 7 + width && y >= 5 && y < 5 + height;
                const Color c = b.Pixel(x, y);
                if (inBox) {
                    // Exactly two colours are allowed, so a blended, antialiased edge pixel fails
                    // here.
                    ASSERT_TRUE(c == Ink || c == Back) << x << "," << y << " " << std::hex << c;
                } else {
                    ASSERT_EQ(c, Paper) << x << "," << y;
                }
            }
        }
        const Box ink = Extent(b, Ink);
        EXPECT_GT(ink.count, 20);
        // The digits fill most of the character height.
        EXPECT_GE(ink.bottom - ink.top + 1, 9);
    }
}

TEST_F(QtTextTest, WidthGrowsWithTheTextAndWithBold) {
    const FontSpec regular = Font(15, false);
    EXPECT_EQ(text.TextWidth("", regular), 0);
    EXPECT_LT(text.TextWidth("1", regular), text.TextWidth("12", regular));
    EXPECT_LT(text.TextWidth("12", regular), text.TextWidth("123", regular));
    EXPECT_LT(text.TextWidth("5 sec.", regular), text.TextWidth("999 sec.", regular));
    // Equality is allowed because a bold face may keep the regular digit advance.
    EXPECT_GE(text.TextWidth("888", Font(15, true)), text.TextWidth("888", regular));
}

TEST_F(QtTextTest, BoldAndHeightShowInTheInk) {
    auto inkOf = [&](const FontSpec& font) {
        Bitmap b(200, 100, Paper);
        text.TextOut(b, 2, 2, "8", font, Back);
        return Extent(b, Ink);
    };
    const Box regular = inkOf(Font(15, false));
    const Box bold = inkOf(Font(15, true));
    const Box tall = inkOf(Font(40, false));
    EXPECT_GT(bold.count, regular.count);
    // 40 is about 2.7 times 15, so a factor of 2 leaves room for rounding in the font's metrics.
    EXPECT_GT(tall.bottom - tall.top, 2 * (regular.bottom - regular.top));
}

TEST_F(QtTextTest, PixelsOutsideTheBitmapAreDropped) {
    const FontSpec font = Font(15, true);
    Bitmap b(10, 10, Paper);
    text.TextOut(b, -4, -6, "77", font, Back);  // only the lower right part is visible
    // Pixel (0, 0) is column 4, row 6 of the box that starts at (-4, -6).
    EXPECT_NE(b.Pixel(0, 0), Paper);
    text.TextOut(b, 8, 8, "77", font, Back);
    EXPECT_TRUE(b.Pixel(9, 9) == Ink || b.Pixel(9, 9) == Back);
    Bitmap far(10, 10, Paper);
    // Adding a text width to a start near INT_MAX does not fit an int, so these starts test the
    // arithmetic as well as the clipping.
    for (const int c : {INT_MIN, INT_MIN + 1, -100000, 100000, INT_MAX - 1, INT_MAX}) {
        text.TextOut(far, c, 3, "12", font, Back);
        text.TextOut(far, 3, c, "12", font, Back);
        text.TextOut(far, c, c, "12", font, Back);
    }
    // All 10 x 10 pixels are still paper.
    EXPECT_EQ(Extent(far, Paper).count, 100);
    Bitmap empty(0, 0);
    text.TextOut(empty, 0, 0, "12", font, Back);
}

TEST_F(QtTextTest, CanvasDrawsThroughItWithItsBrushAsBackground) {
    Bitmap b(60, 30, Paper);
    Canvas canvas(b, &text);
    canvas.BrushColor = Back;
    canvas.Font = Font(15, true);
    canvas.TextOut(3, 2, "4");
    EXPECT_EQ(canvas.TextWidth("4"), text.TextWidth("4", canvas.Font));
    // The box's top-left corner carries no ink in a "4", so it shows the brush colour.
    EXPECT_EQ(b.Pixel(3, 2), Back);
    EXPECT_GT(Extent(b, Ink).count, 10);
}

}  // namespace
}  // namespace zandvonk
