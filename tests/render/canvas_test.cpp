/*
 * Pins the pixel rules of Canvas on small bitmaps: which edges a rectangle, line, ellipse or copy
 * includes, how drawing is clipped, and where a flood fill stops. Most tests draw with a pen and a
 * brush colour that differ from the background, then compare either the character picture made by
 * Picture or single pixels. Extreme int coordinates recur because widths and differences computed
 * from them do not fit an int. The text tests replace the real text source with a recording one,
 * so no toolkit is needed.
 */
#include "render/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace zandvonk {
namespace {

constexpr Color Bg = Rgb(1, 2, 3);
constexpr Color Pen = Rgb(200, 0, 0);
constexpr Color Brush = Rgb(0, 0, 200);

// Renders a bitmap as rows of characters ('.' background, '#' pen, 'o' brush,
// '?' anything else), so a failing test shows the picture.
std::vector<std::string> Picture(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x) {
            const Color c = b.Pixel(x, y);
            // A colour outside the three known ones becomes '?', so a stray blend or an
            // uninitialised pixel does not pass for background.
            row += c == Bg ? '.' : c == Pen ? '#' : c == Brush ? 'o' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

struct CanvasTest : ::testing::Test {
    // Members are initialised in declaration order, and canvas draws into bitmap, so bitmap has to
    // come first.
    Bitmap bitmap{10, 10, Bg};
    Canvas canvas{bitmap};
    void SetUp() override {
        canvas.PenColor = Pen;
        canvas.BrushColor = Brush;
    }
};

TEST_F(CanvasTest, FillRectCoversLeftTopButNotRightBottom) {
    // Right and bottom are exclusive: columns 2 to 4 and rows 3 to 4 are filled.
    canvas.FillRect(2, 3, 5, 5);
    EXPECT_EQ(Picture(bitmap),
              (std::vector<std::string>{"..........", "..........", "..........", "..ooo.....",
                                        "..ooo.....", "..........", "..........", "..........",
                                        "..........", ".........."}));
}

TEST_F(CanvasTest, FillRectClipsAnyCoordinatesAndIgnoresInvertedBoxes) {
    // The first box has its right edge left of its left edge, the second has no width; both must
    // leave the bitmap as it was.
    canvas.FillRect(5, 5, 2, 8);
    canvas.FillRect(3, 3, 3, 9);
    EXPECT_EQ(Picture(bitmap), Picture(Bitmap(10, 10, Bg)));
    // The width INT_MAX - INT_MIN overflows an int, so clipping has to come before any such
    // subtraction. What remains visible is row 0 here and columns 8 and 9 from the next call.
    canvas.FillRect(INT_MIN, INT_MIN, INT_MAX, 1);
    canvas.FillRect(8, INT_MIN, INT_MAX, INT_MAX);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(bitmap.Pixel(x, y) == Brush, y == 0 || x >= 8) << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, PathSetsEveryCornerOnceAndNotItsLastEnd) {
    // A line sets its start but not its end, and the next line starts at that end. The corner (1,
    // 1) is therefore set by the second line, and the final end (8, 8) stays background while (7,
    // 7) is set.
    canvas.MoveTo(7, 1);
    canvas.LineTo(1, 1);
    canvas.LineTo(1, 6);
    canvas.LineTo(6, 6);
    canvas.LineTo(8, 8);
    EXPECT_EQ(Picture(bitmap),
              (std::vector<std::string>{"..........", ".#######..", ".#........", ".#........",
                                        ".#........", ".#........", ".######...", ".......#..",
                                        "..........", ".........."}));
    // A line to the current position sets nothing, not even the start.
    canvas.MoveTo(4, 3);
    canvas.LineTo(4, 3);
    EXPECT_EQ(bitmap.Pixel(4, 3), Bg);
}

TEST_F(CanvasTest, LinesWithHugeEndsDrawOnlyTheirVisiblePart) {
    // The ends differ by 2^32 - 1 in both axes, yet the visible part must still be the exact
    // diagonal x == y.
    canvas.MoveTo(INT_MIN, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX);
    canvas.MoveTo(-5, 4);
    canvas.LineTo(INT_MAX, 4);
    // This vertical line lies far right of the bitmap and must leave no trace at the edge.
    canvas.MoveTo(INT_MAX, INT_MIN);
    canvas.LineTo(INT_MAX, INT_MAX);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(bitmap.Pixel(x, y) == Pen, x == y || y == 4) << x << "," << y;
        }
    }
    // The pen position is the end point, not its clipped image.
    canvas.MoveTo(INT_MAX, 9);
    canvas.LineTo(INT_MAX - 20, 9);
    EXPECT_EQ(bitmap.Pixel(9, 9), Pen);  // drawn before, untouched by the far line
}

TEST_F(CanvasTest, SetPixelOutsideIsDropped) {
    canvas.SetPixel(-1, 0, Pen);
    canvas.SetPixel(10, 0, Pen);
    canvas.SetPixel(0, INT_MAX, Pen);
    canvas.SetPixel(INT_MIN, INT_MIN, Pen);
    canvas.SetPixel(9, 9, Pen);
    EXPECT_EQ(Picture(bitmap)[9], ".........#");
    // Reading outside the bitmap gives 0 instead of failing.
    EXPECT_EQ(bitmap.Pixel(-1, 0), 0u);
}

// A 4-connected fill passes neither a horizontal nor a purely diagonal wall.
TEST_F(CanvasTest, FloodFillStopsAtDiagonalLines) {
    canvas.MoveTo(0, 9);
    // The end is exclusive, so the last pixel set is (9, 0) and the wall reaches the top-right
    // corner.
    canvas.LineTo(10, -1);  // anti-diagonal, only 8-connected
    // The last argument is the colour to replace: the fill spreads from the start over connected
    // pixels of that colour and paints them with the brush.
    canvas.FloodFill(0, 0, Bg);
    EXPECT_EQ(Picture(bitmap),
              (std::vector<std::string>{"ooooooooo#", "oooooooo#.", "ooooooo#..", "oooooo#...",
                                        "ooooo#....", "oooo#.....", "ooo#......", "oo#.......",
                                        "o#........", "#........."}));
}

TEST_F(CanvasTest, FloodFillIgnoresStartsOfOtherColoursAndOutside) {
    // The start pixel is Bg, not the requested Pen, so nothing is filled.
    canvas.FloodFill(3, 3, Pen);
    canvas.FloodFill(-1, 3, Bg);
    canvas.FloodFill(3, INT_MAX, Bg);
    // With the brush equal to the replaced colour, painted pixels would still look unfilled, and a
    // fill that did not rule this out could run for ever.
    canvas.BrushColor = Bg;
    canvas.FloodFill(3, 3, Bg);
    EXPECT_EQ(Picture(bitmap), Picture(Bitmap(10, 10, Bg)));
}

TEST(CanvasFloodFill, FillsALargeSurfaceWithoutRecursion) {
    // A serpentine wall makes the region one long 4-connected corridor,
    // the worst case for a fill that recursed.
    Bitmap big(2000, 2000, Bg);
    Canvas canvas(big);
    canvas.PenColor = Pen;
    for (int y = 1; y < 2000; y += 2) {
        // Walls stand on the odd rows, with the single gap alternating between the right and left
        // end. Row 1 covers columns 0 to 1998 and opens at 1999; row 3 covers 1 to 1999 and opens
        // at 0.
        const bool fromLeft = (y / 2) % 2 == 0;
        canvas.MoveTo(fromLeft ? 0 : 1, y);
        canvas.LineTo(fromLeft ? 1999 : 2000, y);
    }
    canvas.BrushColor = Brush;
    canvas.FloodFill(0, 0, Bg);
    int filled = 0;
    for (int y = 0; y < 2000; ++y) {
        for (int x = 0; x < 2000; ++x) {
            filled += big.Pixel(x, y) == Brush;
        }
    }
    // The 1000 even rows are filled completely, and each of the 1000 wall rows adds its one gap
    // pixel.
    EXPECT_EQ(filled, 1000 * 2000 + 1000);
    EXPECT_EQ(big.Pixel(1999, 1998), Brush);
}

TEST(CanvasEllipse, FaceCircleIsClosedForAFloodFillFromInside) {
    Bitmap face(18, 21, Bg);
    Canvas canvas(face);
    canvas.PenColor = Pen;
    canvas.BrushColor = Bg;
    // The box is exclusive at right and bottom, so the circle spans columns 0 to 16 and rows 2 to
    // 18 around the centre (8, 10).
    canvas.Ellipse(0, 2, 17, 19);
    // The outline touches all four sides of the box and nothing outside it.
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 18; ++x) {
            if (x > 16 || y < 2 || y > 18) {
                EXPECT_EQ(face.Pixel(x, y), Bg) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(face.Pixel(8, 2), Pen);
    EXPECT_EQ(face.Pixel(8, 18), Pen);
    EXPECT_EQ(face.Pixel(0, 10), Pen);
    EXPECT_EQ(face.Pixel(16, 10), Pen);
    EXPECT_EQ(face.Pixel(8, 10), Bg);
    // Symmetric in both axes.
    for (int y = 2; y <= 18; ++y) {
        for (int x = 0; x <= 16; ++x) {
            // Mirrored coordinates add up to first plus last: 0 + 16 in x and 2 + 18 in y.
            EXPECT_EQ(face.Pixel(x, y), face.Pixel(16 - x, y)) << x << "," << y;
            EXPECT_EQ(face.Pixel(x, y), face.Pixel(x, 20 - y)) << x << "," << y;
        }
    }
    canvas.BrushColor = Brush;
    // Inside and outside have the same colour, so the outline alone holds the fill back. A gap in
    // it would let the brush reach the corners tested below.
    canvas.FloodFill(6, 6, Bg);
    EXPECT_EQ(face.Pixel(0, 0), Bg);
    EXPECT_EQ(face.Pixel(1, 3), Bg);
    EXPECT_EQ(face.Pixel(15, 17), Bg);
    EXPECT_EQ(face.Pixel(8, 10), Brush);
    EXPECT_EQ(face.Pixel(1, 10), Brush);
}

TEST_F(CanvasTest, EllipseFillsItsInsideWithTheBrush) {
    canvas.Ellipse(1, 1, 9, 9);
    const auto p = Picture(bitmap);
    EXPECT_EQ(p[0], "..........");
    EXPECT_EQ(p[9], "..........");
    EXPECT_EQ(p[5][1], '#');
    EXPECT_EQ(p[5][8], '#');
    EXPECT_EQ(p[5][4], 'o');
    EXPECT_EQ(p[1][4], '#');
    // Every brush pixel has all four side neighbours inside the ellipse.
    for (std::size_t y = 1; y < 9; ++y) {
        for (std::size_t x = 1; x < 9; ++x) {
            if (p[y][x] == 'o') {
                EXPECT_NE(p[y - 1][x], '.');
                EXPECT_NE(p[y + 1][x], '.');
                EXPECT_NE(p[y][x - 1], '.');
                EXPECT_NE(p[y][x + 1], '.');
            }
        }
    }
}

TEST_F(CanvasTest, EllipseWithHugeOrDegenerateBoxesStaysInBounds) {
    // The ellipse is centred near the origin with a radius of about 2^31, so the whole bitmap is
    // inside and its outline is far out of view.
    canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(bitmap.Pixel(5, 5), Brush);  // deep inside a huge circle
    canvas.Ellipse(3, 3, 3, 7);            // empty box
    // One column at the far right, then a box wholly above and to the left: neither may disturb
    // the brush-filled bitmap.
    canvas.Ellipse(INT_MAX - 1, 0, INT_MAX, 10);
    canvas.Ellipse(-20, -20, -10, -10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(bitmap.Pixel(x, y), Brush) << x << "," << y;
        }
    }
    Bitmap one(10, 10, Bg);
    Canvas small(one);
    small.PenColor = Pen;
    small.Ellipse(4, 4, 5, 5);  // a single pixel box gives a single outline pixel
    EXPECT_EQ(one.Pixel(4, 4), Pen);
}

TEST_F(CanvasTest, CopyRectIsOneToOneAndCutAtBothBitmapsEdges) {
    Bitmap src(4, 3, Bg);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Each source pixel encodes its own coordinates, and its blue value 7 differs from the
            // background's 3, so a misplaced copy can be told from both.
            src.Row(y)[x] = Rgb(10 * x, 10 * y, 7);
        }
    }
    canvas.CopyRect(8, 8, src, 0, 0, 4, 3);    // cut by the destination's right and bottom
    // Cutting the destination must shift the source by the same amount: destination (0, 0)
    // receives source (2, 1).
    canvas.CopyRect(-2, -1, src, 0, 0, 4, 3);  // cut by the destination's left and top
    // Of the 5 x 5 pixels asked for, the source holds only columns 2 to 3 and rows 1 to 2, so 2 x
    // 2 pixels land at (4, 0).
    canvas.CopyRect(4, 0, src, 2, 1, 5, 5);    // cut by the source's edges
    canvas.CopyRect(INT_MIN, INT_MAX, src, INT_MAX, INT_MIN, INT_MAX, INT_MAX);
    canvas.CopyRect(0, 5, src, -3, 0, 3, 3);  // wholly before the source
    EXPECT_EQ(bitmap.Pixel(8, 8), src.Pixel(0, 0));
    EXPECT_EQ(bitmap.Pixel(9, 9), src.Pixel(1, 1));
    EXPECT_EQ(bitmap.Pixel(0, 0), src.Pixel(2, 1));
    EXPECT_EQ(bitmap.Pixel(1, 1), src.Pixel(3, 2));
    EXPECT_EQ(bitmap.Pixel(2, 0), Bg);
    EXPECT_EQ(bitmap.Pixel(4, 0), src.Pixel(2, 1));
    EXPECT_EQ(bitmap.Pixel(5, 1), src.Pixel(3, 2));
    EXPECT_EQ(bitmap.Pixel(6, 0), Bg);
    EXPECT_EQ(bitmap.Pixel(4, 2), Bg);
    EXPECT_EQ(bitmap.Pixel(0, 5), Bg);
}

TEST_F(CanvasTest, CopyRectWithinOneBitmapReadsBeforeItWrites) {
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            bitmap.Row(y)[x] = Rgb(x, y, 0);
        }
    }
    // Source and destination overlap. A plain top-left to bottom-right copy in place would read
    // pixels it had already written and carry (0, 0) down the diagonal to (5, 5), where (4, 4) is
    // expected.
    canvas.CopyRect(1, 1, bitmap, 0, 0, 5, 5);
    EXPECT_EQ(bitmap.Pixel(5, 5), Rgb(4, 4, 0));
    EXPECT_EQ(bitmap.Pixel(1, 1), Rgb(0, 0, 0));
    EXPECT_EQ(bitmap.Pixel(3, 4), Rgb(2, 3, 0));
}

// A text source that records its calls and marks the text's top-left pixel.
struct RecordingText : TextSource {
    // TextOut is const in the interface, so the record of calls has to be mutable.
    mutable std::vector<std::string> drawn;
    int TextWidth(std::string_view utf8, const FontSpec& font) const override {
        // An easily predicted width: four bytes at height 3 give 12.
        return static_cast<int>(utf8.size()) * font.PixelHeight;
    }
    void TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8, const FontSpec& font,
                 Color background) const override {
        drawn.emplace_back(utf8);
        if (bitmap.Contains(x, y)) {
            bitmap.Row(y)[x] = background;
        }
        if (bitmap.Contains(x + 1, y)) {
            bitmap.Row(y)[x + 1] = font.FontColor;
        }
    }
};

TEST(CanvasText, GoesThroughTheTextSourceWithBrushBackground) {
    Bitmap bitmap(10, 10, Bg);
    RecordingText text;
    Canvas canvas(bitmap, &text);
    canvas.BrushColor = Brush;
    canvas.Font.FontColor = Pen;
    canvas.Font.PixelHeight = 3;
    canvas.TextOut(2, 2, "12");
    EXPECT_EQ(text.drawn, std::vector<std::string>{"12"});
    EXPECT_EQ(bitmap.Pixel(2, 2), Brush);
    EXPECT_EQ(bitmap.Pixel(3, 2), Pen);
    EXPECT_EQ(canvas.TextWidth("abcd"), 12);
}

TEST(CanvasText, WithoutTextSourceDoesNothing) {
    Bitmap bitmap(10, 10, Bg);
    Canvas canvas(bitmap);
    canvas.TextOut(2, 2, "12");
    // With no text source there is nothing to measure with, so the width is 0.
    EXPECT_EQ(canvas.TextWidth("12"), 0);
    EXPECT_EQ(Picture(bitmap), Picture(Bitmap(10, 10, Bg)));
}

TEST(BitmapTest, NegativeSizeGivesAnEmptyBitmap) {
    Bitmap b(-3, 5);
    EXPECT_EQ(b.Width(), 0);
    EXPECT_FALSE(b.Contains(0, 0));
    Canvas canvas(b);
    canvas.FillRect(0, 0, 10, 10);
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 5);
    canvas.Ellipse(0, 0, 4, 4);
    // Reads outside a bitmap give 0, which is also the colour to replace here, so the colour test
    // alone would not reject this start; the bounds have to.
    canvas.FloodFill(0, 0, 0);
}

}  // namespace
}  // namespace zandvonk
