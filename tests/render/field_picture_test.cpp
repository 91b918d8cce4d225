/*
 * Checks the drawing of the minefield by rendering into FieldPicture's BoardBitmap and reading
 * single pixels back. The early tests call one drawing step each, such as a cell's bevel, the
 * borders or a number, on hand-made input whose rounding can be worked out on paper. The
 * BoardDrawingTest fixture then draws whole games on a regular grid through DrawBoard, where a
 * cell's state, the pressed cell and ChordMode decide whether it looks raised, flat or red. Label
 * points have to be set before numbers or icons are drawn, since both are placed from them.
 * FakeTextSource records each number as a call and paints it as a solid box. The last test feeds
 * random damaged boards through the same steps.
 */
#include "render/field_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "model/window_layout.h"
#include "render/cell_icons.h"
#include "render/fake_text_source.h"
#include "support/grid_board.h"

namespace zandvonk {
namespace {

using test_support::FakeTextSource;
using test_support::WideGrid;

constexpr Color EdgeGray = field_color::EdgeGray;

// The bitmap column and row of a field x and y.
int Column(double x) {
    return BitmapPixelOf({x, 0}).X;
}
// Field y grows upwards while bitmap rows grow downwards: y = 10 is row 365 - 10 = 355 and y = 11
// is row 354. A ring just above a bottom edge therefore has the smaller row number.
int Row(double y) {
    return BitmapPixelOf({0, y}).Y;
}

// The direction from A to B tells which side of a cell the edge is on. An edge counts as straight
// only when its longer extent is more than 100 times the shorter: 60 / 0.5 = 120 is shaded like a
// horizontal edge, 40 / 0.5 = 80 as a diagonal, and 100 / 1 = 100 still as a diagonal. Of the
// diagonals, those falling rightwards and rising leftwards get the two in-between shades; the
// other two directions are plain Black or White.
TEST(EdgeShadeTest, ByDirectionAndSteepness) {
    struct Case {
        const char* Name;
        TFieldPoint A;
        TFieldPoint B;
        Color Shade;
    };
    const Case cases[] = {
        {"horizontal rightwards (bottom edge)", {0, 10}, {50, 10}, Black},
        {"horizontal leftwards (top edge)", {50, 10}, {0, 10}, White},
        {"straight down (left edge)", {0, 50}, {0, 10}, White},
        {"straight up (right edge)", {0, 10}, {0, 50}, Black},
        {"falls 0.5 over 60: ratio 120", {0, 10}, {60, 9.5}, Black},
        {"falls 0.5 over 40: ratio 80", {0, 10}, {40, 9.5}, field_color::ShadeDark},
        {"falls 60 over 0.5", {0, 70}, {0.5, 10}, White},
        {"falls down-left", {10, 50}, {0, 10}, White},
        {"rises leftwards 45 degrees", {10, 10}, {0, 20}, field_color::ShadeLight},
        {"rises 60 over 0.5 leftwards", {0.5, 10}, {0, 70}, Black},
        {"rises 0.5 over 60 leftwards", {60, 10}, {0, 10.5}, White},
        {"rises rightwards", {0, 10}, {10, 20}, Black},
        {"exactly at the ratio stays diagonal", {0, 10}, {100, 9}, field_color::ShadeDark},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EdgeShade(c.A, c.B), c.Shade) << c.Name;
    }
}

// One rectangular cell with its seed in the middle; the other cells empty.
TBoard OneRectangle(double left, double bottom, double right, double top) {
    // The empty braces zero the whole board, so the other cells have no vertices.
    TBoard board{};
    board.VertexCounts[1] = 4;
    // The corners run counterclockwise in field coordinates, where y points up. So the bottom edge
    // goes rightwards and the right edge upwards (Black), the top edge leftwards and the left edge
    // downwards (White). The reverse order would swap light and shadow.
    board.Polygons[1][0] = {left, bottom};
    board.Polygons[1][1] = {right, bottom};
    board.Polygons[1][2] = {right, top};
    board.Polygons[1][3] = {left, top};
    board.Points[1] = {(left + right) / 2, (bottom + top) / 2};
    return board;
}

TEST(DrawBevelTest, RingRowsAlongABottomEdge) {
    FakeTextSource text;
    FieldPicture picture(&text);
    // Halfway between the sides at 100 and 200, so the rings of the left and right edges cannot
    // reach this column.
    const int x = 150;

    // On y = 10 both rings (10.707107, 11.414214) round to y = 11: one row.
    picture.ClearBoardBitmap();
    picture.DrawBevel(OneRectangle(100, 10, 200, 100), 1, false);
    EXPECT_EQ(picture.BoardBitmap.Pixel(x, Row(10)), Silver);
    EXPECT_EQ(picture.BoardBitmap.Pixel(x, Row(11)), Black);
    EXPECT_EQ(picture.BoardBitmap.Pixel(x, Row(12)), Silver);

    // On y = 10.4 they fall on y = 11 and y = 12.
    picture.ClearBoardBitmap();
    // The rings lie 0.707107 and 1.414214 inside the edge: 10.4 gives 11.107 and 11.814, which
    // round to 11 and 12, so two rows are black instead of one.
    picture.DrawBevel(OneRectangle(100, 10.4, 200, 100), 1, false);
    EXPECT_EQ(picture.BoardBitmap.Pixel(x, Row(10)), Silver);
    EXPECT_EQ(picture.BoardBitmap.Pixel(x, Row(11)), Black);
    EXPECT_EQ(picture.BoardBitmap.Pixel(x, Row(12)), Black);
    EXPECT_EQ(picture.BoardBitmap.Pixel(x, Row(13)), Silver);
}

// The last argument of DrawBevel picks red for the rings instead of the shades by direction. At
// the top, 100 - 0.707 and 100 - 1.414 both round to 99; at the left, 100.707 and 101.414 both
// round to 101.
TEST(DrawBevelTest, RedRingsReplaceTheShades) {
    FakeTextSource text;
    FieldPicture picture(&text);
    picture.ClearBoardBitmap();
    picture.DrawBevel(OneRectangle(100, 10, 200, 100), 1, true);
    EXPECT_EQ(picture.BoardBitmap.Pixel(150, Row(11)), Red);      // bottom
    EXPECT_EQ(picture.BoardBitmap.Pixel(150, Row(99)), Red);      // top
    // 300 is a bitmap row here, not a field y; it stands for y = 65, about halfway up the cell.
    EXPECT_EQ(picture.BoardBitmap.Pixel(Column(101), 300), Red);  // left
    EXPECT_EQ(picture.BoardBitmap.Pixel(150, Row(50)), Silver);
}

// The loops leave out x = 0 in the bottom row and y = 0 in the right column, because those two
// pixels belong to the left and top borders and are gray.
TEST(DrawBordersTest, OnlyTheTopRowAndLeftColumnShow) {
    FakeTextSource text;
    FieldPicture picture(&text);
    picture.ClearBoardBitmap();
    picture.DrawBorders();
    const Bitmap& b = picture.BoardBitmap;
    for (int x = 0; x < FieldWidth; ++x) {
        ASSERT_EQ(b.Pixel(x, 0), EdgeGray) << x;
        if (x > 0) {
            ASSERT_EQ(b.Pixel(x, FieldHeight - 1), Silver) << x;
        }
    }
    for (int y = 0; y < FieldHeight; ++y) {
        ASSERT_EQ(b.Pixel(0, y), EdgeGray) << y;
        if (y > 0) {
            ASSERT_EQ(b.Pixel(FieldWidth - 1, y), Silver) << y;
        }
    }
}

TEST(ShowBoardTest, CopiesOneToOneAt12And55) {
    FakeTextSource text;
    FieldPicture picture(&text);
    picture.ClearBoardBitmap();
    picture.DrawBorders();
    // A red mark in the far corner of the picture must land at 12 + 563 = 575 and 55 + 364 = 419.
    // The pixels one further right and one further down keep the frame colour, which shows that
    // the copy ends there and is not stretched.
    picture.BoardCanvas.SetPixel(563, 364, Red);
    const Color frame = Rgb(7, 7, 7);
    Bitmap image(589, 433, frame);
    picture.ShowBoard(image);
    EXPECT_EQ(image.Pixel(11, 55), frame);
    EXPECT_EQ(image.Pixel(12, 54), frame);
    EXPECT_EQ(image.Pixel(12, 55), EdgeGray);
    EXPECT_EQ(image.Pixel(13, 56), Silver);
    EXPECT_EQ(image.Pixel(575, 419), Red);
    EXPECT_EQ(image.Pixel(576, 419), frame);
    EXPECT_EQ(image.Pixel(575, 420), frame);
}

TEST(DrawNumberTest, ColoursAndTheUncentredOrigin) {
    FakeTextSource text;
    FieldPicture picture(&text);
    // Both halves round to the even number, 100 and 200, which gives row 365 - 200 = 165. The text
    // then starts 5 columns left and 8 rows up, at (95, 157), whatever its width.
    picture.LabelPoints[1] = {100.5, 200.5};  // column 100, row 165
    const struct {
        int Count;
        Color Colour;
    } cases[] = {{1, Rgb(0, 0, 0xFF)}, {2, Rgb(0, 0x80, 0)},    {3, Rgb(0xFF, 0, 0)},
                 {4, Rgb(0, 0, 0x80)}, {5, Rgb(0x80, 0, 0x80)}, {6, Rgb(0, 0xFF, 0)},
                 {8, Rgb(0, 0xFF, 0)}, {10, Rgb(0, 0xFF, 0)}};
    for (const auto& c : cases) {
        text.Calls.clear();
        picture.DrawNumber(1, c.Count);
        ASSERT_EQ(text.Calls.size(), 1u);
        const FakeTextSource::Call& call = text.Calls[0];
        EXPECT_EQ(call.Text, std::to_string(c.Count));
        // A count of 10 starts where a single digit does.
        EXPECT_EQ(call.X, 95) << c.Count;
        EXPECT_EQ(call.Y, 157) << c.Count;
        EXPECT_EQ(call.Font.FontColor, c.Colour) << c.Count;
        EXPECT_TRUE(call.Font.Bold);
        EXPECT_EQ(call.Font.PixelHeight, 15);
        EXPECT_EQ(call.Background, Silver);
    }
    // Two digits are two characters wide from the same place.
    EXPECT_EQ(picture.BoardBitmap.Pixel(95, 157), Rgb(0, 0xFF, 0));
    // Two characters of 9 pixels fill columns 95 to 112, so this is the last column of the box.
    EXPECT_EQ(picture.BoardBitmap.Pixel(95 + 2 * FakeTextSource::CharWidth - 1, 157),
              Rgb(0, 0xFF, 0));
}

TEST(DrawNumberTest, LabelPointHalvesRoundToEven) {
    FakeTextSource text;
    FieldPicture picture(&text);
    // Both values are needed: rounding halves up would also turn 11.5 into 12, but would make 11
    // of 10.5.
    for (const auto& [x, column] : {std::pair{10.5, 10}, std::pair{11.5, 12}}) {
        text.Calls.clear();
        picture.LabelPoints[1] = {x, 100};
        picture.DrawNumber(1, 1);
        ASSERT_EQ(text.Calls.size(), 1u);
        EXPECT_EQ(text.Calls[0].X, column - 5) << x;
        EXPECT_EQ(text.Calls[0].Y, 365 - 100 - 8);
    }
}

// A game on the wide grid board with every cell covered and no mines.
class BoardDrawingTest : public ::testing::Test {
protected:
    // The label points depend on the board alone, so working them out once is enough even though
    // the tests change states and mines afterwards.
    BoardDrawingTest() : picture(&text), image(589, 433) {
        game.GameBoard = WideGrid.Board();
        game.Mined.Fill(false);
        game.CellState.Fill(TCellState::csCovered);
        picture.ComputeLabelPoints(game.GameBoard);
    }

    // Draws the game with the given cell pressed, 0 meaning none, and also shows the field in
    // image. The result refers to the picture's own bitmap, so the next Draw changes what an
    // earlier reference sees; a test that compares two drawings must copy the first.
    const Bitmap& Draw(int pressed) {
        picture.DrawBoard(game, pressed, image);
        return picture.BoardBitmap;
    }

    // Pixels of the two bevel rings of a grid cell, one per side, well away
    // from the corners; and one pixel of its flat interior away from the
    // label point.
    struct CellPixels {
        int BottomRow, TopRow, LeftColumn, RightColumn, MidX, MidY, InnerX, InnerY;
    };
    // One unit inside an edge is where the rings of a whole-number edge fall. For the top-left
    // cell, x 0 to 80 and y 305 to 365, this gives columns 1 and 79, rows 59 (bottom) and 1 (top),
    // the middle at (40, 30) and the inner pixel at (10, 50).
    static CellPixels PixelsOf(int column, int row) {
        const double left = WideGrid.Left(column);
        const double right = WideGrid.Left(column + 1);
        const double top = WideGrid.Top(row);
        const double bottom = WideGrid.Top(row + 1);
        return {Row(bottom + 1),
                Row(top - 1),
                Column(left + 1),
                Column(right - 1),
                Column((left + right) / 2),
                Row((top + bottom) / 2),
                Column(left + 10),
                Row(bottom + 10)};
    }
    // Raised means black along the bottom and right, white along the top and left, and silver
    // inside. An exploded cell with its red rings is neither raised nor flat.
    bool IsRaised(const Bitmap& b, int column, int row) const {
        const CellPixels p = PixelsOf(column, row);
        return b.Pixel(p.MidX, p.BottomRow) == Black && b.Pixel(p.RightColumn, p.MidY) == Black &&
               b.Pixel(p.MidX, p.TopRow) == White && b.Pixel(p.LeftColumn, p.MidY) == White &&
               b.Pixel(p.InnerX, p.InnerY) == Silver;
    }
    bool IsFlat(const Bitmap& b, int column, int row) const {
        const CellPixels p = PixelsOf(column, row);
        return b.Pixel(p.MidX, p.BottomRow) == Silver && b.Pixel(p.RightColumn, p.MidY) == Silver &&
               b.Pixel(p.MidX, p.TopRow) == Silver && b.Pixel(p.LeftColumn, p.MidY) == Silver;
    }
    // The offsets are in bitmap pixels from the cell's label point, so a negative dy is further
    // up.
    Color AtIcon(int cell, int dx, int dy) const {
        const Pixel a = BitmapPixelOf(picture.LabelPoints[cell]);
        return picture.BoardBitmap.Pixel(a.X + dx, a.Y + dy);
    }

    // The picture is given a pointer to text, so text has to be declared first: members are
    // constructed in this order and destroyed in reverse.
    FakeTextSource text;
    FieldPicture picture;
    GameState game;
    Bitmap image;
};

TEST_F(BoardDrawingTest, CoveredCellsAreRaisedWithGrayOutlines) {
    const Bitmap& b = Draw(0);
    for (int row = 0; row < WideGrid.Rows; ++row) {
        for (int column = 0; column < WideGrid.Columns; ++column) {
            EXPECT_TRUE(IsRaised(b, column, row)) << column << "," << row;
        }
    }
    // Outlines: the vertical edge at x = 160 and the horizontal one at y = 245.
    EXPECT_EQ(b.Pixel(160, 100), EdgeGray);
    EXPECT_EQ(b.Pixel(100, Row(245)), EdgeGray);
    // The field shown in the window image.
    EXPECT_EQ(image.Pixel(BoardLeft + 160, BoardTop + 100), EdgeGray);
}

TEST_F(BoardDrawingTest, PressedCoveredCellIsFlat) {
    const Bitmap& b = Draw(WideGrid.Cell(2, 1));
    EXPECT_TRUE(IsFlat(b, 2, 1));
    EXPECT_TRUE(IsRaised(b, 1, 1));
    EXPECT_TRUE(IsRaised(b, 3, 1));
}

TEST_F(BoardDrawingTest, OpenedCellWithoutMinesLooksLikeAPressedCoveredCell) {
    const int c = WideGrid.Cell(2, 1);
    // A copy on purpose: a reference would point at the bitmap the next Draw overwrites, and the
    // comparison would be of the picture with itself.
    const Bitmap pressed = Draw(c);
    game.CellState[c] = TCellState::csOpened;
    const Bitmap& opened = Draw(0);
    // Calls collects over both drawings, so being empty also shows that a count of 0 is not
    // written as a digit.
    EXPECT_TRUE(text.Calls.empty());
    for (int y = 0; y < FieldHeight; ++y) {
        for (int x = 0; x < FieldWidth; ++x) {
            ASSERT_EQ(opened.Pixel(x, y), pressed.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(BoardDrawingTest, OpenedCellShowsItsCount) {
    const int c = WideGrid.Cell(2, 1);
    game.CellState[c] = TCellState::csOpened;
    // Three of the cells sharing an edge with c are mined. They stay covered, so the opened cell
    // is the only one to write a number.
    game.Mined[WideGrid.Cell(1, 1)] = true;
    game.Mined[WideGrid.Cell(2, 0)] = true;
    game.Mined[WideGrid.Cell(3, 1)] = true;
    Draw(0);
    ASSERT_EQ(text.Calls.size(), 1u);
    EXPECT_EQ(text.Calls[0].Text, "3");
    EXPECT_EQ(text.Calls[0].Font.FontColor, Rgb(0xFF, 0, 0));
    const Pixel a = BitmapPixelOf(picture.LabelPoints[c]);
    EXPECT_EQ(text.Calls[0].X, a.X - 5);
    EXPECT_EQ(text.Calls[0].Y, a.Y - 8);
    EXPECT_TRUE(IsFlat(picture.BoardBitmap, 2, 1));
}

TEST_F(BoardDrawingTest, FlaggedCellStaysRaisedWhenPressed) {
    const int c = WideGrid.Cell(4, 2);
    game.CellState[c] = TCellState::csFlagged;
    const Bitmap& b = Draw(c);
    EXPECT_TRUE(IsRaised(b, 4, 2));
    EXPECT_EQ(AtIcon(c, -3, -6), Red);  // pennant
    EXPECT_EQ(AtIcon(c, 1, 2), Black);  // pole
}

TEST_F(BoardDrawingTest, QuestionMarkRaisedUnderASinglePressFlatInAChord) {
    const int q = WideGrid.Cell(3, 2);
    game.CellState[q] = TCellState::csQuestion;

    game.ChordMode = false;
    // Under a single press the question mark keeps its bevel, unlike a covered cell, which goes
    // flat.
    EXPECT_TRUE(IsRaised(Draw(q), 3, 2));
    EXPECT_EQ(AtIcon(q, -2, -6), Blue);

    // Chord on the opened cell to its left: the covered and question-marked
    // neighbours go flat, the flag does not, the opened cell itself is flat.
    const int centre = WideGrid.Cell(2, 2);
    game.CellState[centre] = TCellState::csOpened;
    game.CellState[WideGrid.Cell(2, 1)] = TCellState::csFlagged;
    // In chord mode the pressed cell is the centre, and the press is passed on to the neighbours
    // that are covered or question-marked.
    game.ChordMode = true;
    const Bitmap& b = Draw(centre);
    EXPECT_TRUE(IsFlat(b, 3, 2));
    EXPECT_EQ(AtIcon(q, -2, -6), Blue);
    EXPECT_TRUE(IsFlat(b, 1, 2));    // covered neighbour
    EXPECT_TRUE(IsFlat(b, 2, 3));    // covered neighbour
    EXPECT_TRUE(IsRaised(b, 2, 1));  // flagged neighbour
    EXPECT_TRUE(IsRaised(b, 4, 2));  // not a neighbour
    EXPECT_TRUE(IsRaised(b, 1, 1));  // diagonal: not adjacent on the grid
}

TEST_F(BoardDrawingTest, NoPressedCellMeansNothingPressedEvenInChordMode) {
    game.ChordMode = false;
    // Copied, because the second Draw reuses the same bitmap. Cells are numbered from 1, so 0 must
    // not be taken for the centre of a chord.
    const Bitmap plain = Draw(0);
    game.ChordMode = true;
    const Bitmap& chord = Draw(0);
    for (int y = 0; y < FieldHeight; ++y) {
        for (int x = 0; x < FieldWidth; ++x) {
            ASSERT_EQ(chord.Pixel(x, y), plain.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(BoardDrawingTest, MineAndCrossAreDrawnFlat) {
    const int mine = WideGrid.Cell(1, 3);
    const int cross = WideGrid.Cell(5, 3);
    game.CellState[mine] = TCellState::csMineShown;
    game.CellState[cross] = TCellState::csWrongFlag;
    const Bitmap& b = Draw(0);
    EXPECT_TRUE(IsFlat(b, 1, 3));
    EXPECT_TRUE(IsFlat(b, 5, 3));
    // With the centre at offset (1, -1), the icon's origin X0, Y0 is 4 columns left of the label
    // point and 6 rows above it.
    EXPECT_EQ(AtIcon(mine, 1, -1), Black);   // the centre (X0+5, Y0+5)
    EXPECT_EQ(AtIcon(mine, 0, -2), Silver);  // the highlight
    EXPECT_EQ(AtIcon(cross, -4, -6), Red);
    EXPECT_EQ(AtIcon(cross, -4, 3), Maroon);
}

// Two exploded cells side by side show that the fill of one neither leaks into the other nor is
// stopped by it, while the three raised neighbours show that it does not cross an outline.
TEST_F(BoardDrawingTest, ExplodedCellsAreRedInsideTheirRings) {
    const int first = WideGrid.Cell(1, 2);
    const int second = WideGrid.Cell(2, 2);
    game.CellState[first] = TCellState::csExploded;
    game.CellState[second] = TCellState::csExploded;
    const Bitmap& b = Draw(0);

    const CellPixels p = PixelsOf(1, 2);
    EXPECT_EQ(b.Pixel(p.MidX, p.BottomRow), Red);  // ring
    EXPECT_EQ(b.Pixel(p.LeftColumn, p.MidY), Red);
    EXPECT_EQ(b.Pixel(p.InnerX, p.InnerY), Red);  // interior
    EXPECT_EQ(AtIcon(first, 1, -1), Black);       // mine on top
    EXPECT_EQ(b.Pixel(80, p.MidY), EdgeGray);     // outline untouched
    EXPECT_TRUE(IsRaised(b, 0, 2));               // the fill stayed inside
    EXPECT_TRUE(IsRaised(b, 1, 1));
    EXPECT_TRUE(IsRaised(b, 1, 3));

    // Both exploded cells look alike: the second is the first moved 80 right.
    for (int y = Row(WideGrid.Top(2)) + 1; y < Row(WideGrid.Top(3)); ++y) {
        // Columns 81 to 159 lie strictly between the outlines at 80 and 160, and are compared with
        // columns 161 to 239 of the second cell.
        for (int x = 81; x < 160; ++x) {
            ASSERT_EQ(b.Pixel(x + 80, y), b.Pixel(x, y)) << x << "," << y;
        }
    }
}

// The exploded cell needs red, while the number of the opened cell needs a silver background. The
// fake text source paints through a Canvas of its own, so the brush colour read here is what the
// picture itself left behind.
TEST_F(BoardDrawingTest, BrushIsSilverAgainAfterTheFill) {
    game.CellState[WideGrid.Cell(1, 2)] = TCellState::csExploded;
    game.CellState[WideGrid.Cell(3, 3)] = TCellState::csOpened;
    game.Mined[WideGrid.Cell(3, 2)] = true;
    Draw(0);
    EXPECT_EQ(picture.BoardCanvas.BrushColor, Silver);
    ASSERT_EQ(text.Calls.size(), 1u);
    EXPECT_EQ(text.Calls[0].Background, Silver);
}

// A board from a damaged store file: counts, coordinates, adjacency and
// states anywhere. Drawing must stay inside every array and the bitmap. A
// read or write outside an array shows only under AddressSanitizer (the
// asan preset runs this test); what the test itself checks is that the
// window image changes nowhere but in the field's rectangle.
TEST(DamagedBoardTest, DrawingNeverLeavesItsArrays) {
    // The last two values lie just outside the range of a 32-bit int, and converting such a
    // double, a NaN or an infinity to int is undefined in C++. Drawing therefore has to limit
    // coordinates before it converts them.
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               1e300,
                               -1e300,
                               std::numeric_limits<double>::denorm_min(),
                               -0.0,
                               2147483648.0,
                               -2147483649.0};
    const int32_t counts[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 2, 3, 45, 46, 47,
                              std::numeric_limits<int32_t>::max()};
    FakeTextSource text;
    FieldPicture picture(&text);
    const Color frame = Rgb(7, 7, 7);
    Bitmap image(ImageWidth, ImageHeight, frame);
    // One image serves for all the seeds. It starts out wholly in the frame colour, so a pixel
    // outside the field's rectangle that has another colour was written by drawing.
    auto outsideTheFieldUntouched = [&] {
        for (int y = 0; y < ImageHeight; ++y) {
            for (int x = 0; x < ImageWidth; ++x) {
                const bool field = x >= BoardLeft && x < BoardLeft + FieldWidth && y >= BoardTop &&
                                   y < BoardTop + FieldHeight;
                if (!field && image.Pixel(x, y) != frame) {
                    return false;
                }
            }
        }
        return true;
    };
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must be positive. The modulo is taken unsigned, which keeps the
        // result usable as an index.
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
        // About one coordinate in four is a special value. The others range from -700 to 1300,
        // well past the field's 0 to 564 and 0 to 365 on both sides.
        auto coordinate = [&]() {
            return pick(4) == 0 ? specials[pick(std::size(specials))]
                                : std::uniform_real_distribution<double>(-700, 1300)(random);
        };
        GameState game;
        for (int s = FirstSite; s <= LastSite; ++s) {
            game.GameBoard.Points[s] = {coordinate(), coordinate()};
            for (int t = FirstSite; t <= LastSite; ++t) {
                // Gives -1, 0 or 1, drawn separately for s, t and t, s, so adjacency need not be
                // symmetric and a site may be its own neighbour.
                game.GameBoard.Adjacent[s][t] = pick(3) - 1;
            }
        }
        for (int c = 1; c <= CellCount; ++c) {
            // Half of the counts come from the list of limits, the rest are arbitrary 32-bit
            // patterns, about half of them negative.
            game.GameBoard.VertexCounts[c] =
                pick(2) == 0 ? counts[pick(std::size(counts))] : static_cast<int32_t>(random());
            for (int v = 0; v < MaxVertices; ++v) {
                game.GameBoard.Polygons[c][v] = {coordinate(), coordinate()};
            }
            game.Mined[c] = pick(2) == 0;
            game.CellState[c] = static_cast<TCellState>(pick(7));
        }
        game.ChordMode = pick(2) == 0;
        // This writes LabelPoints, so the random point for cell 1 has to be put in afterwards or
        // it would be overwritten.
        picture.ComputeLabelPoints(game.GameBoard);
        // Label points out of the file's reach too.
        picture.LabelPoints[1] = {coordinate(), coordinate()};
        picture.ClearBoardBitmap();
        picture.DrawBorders();
        // The pressed cell ranges from 0, none, to CellCount. With ChordMode on, a random centre
        // is looked up in the damaged adjacency as well.
        picture.DrawBoard(game, pick(CellCount + 1), image);
        ASSERT_TRUE(outsideTheFieldUntouched());
    }
}

}  // namespace
}  // namespace zandvonk
