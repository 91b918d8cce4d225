/*
 * Compares the icons drawn for cells with pictures written as rows of letters, one letter per
 * colour. LabelAt turns a bitmap pixel into the field point the draw functions expect, and Picture
 * turns the result back into letters, so the tests can be written in pixels throughout. The
 * parameterised test checks each icon in full with room on all sides. The edge tests then use an
 * uncut drawing as the reference for a cut one, and feed in points that have no pixel at all.
 */
#include "render/cell_icons.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/window_layout.h"

namespace zandvonk {
namespace {

// Not one of the colours the icons use, so an untouched pixel can be told from a drawn one.
constexpr Color Background = Rgb(1, 2, 3);

using IconFunction = void (*)(Canvas&, TFieldPoint);

// The label point shown at pixel (Lx, Ly) of the 365-row field bitmap.
TFieldPoint LabelAt(int Lx, int Ly) {
    // FieldPointAt takes window pixels, so the bitmap pixel is first moved by the board's position
    // in the window.
    return FieldPointAt(BoardLeft + Lx, BoardTop + Ly);
}

// Colours missing from the map come out as '?', which occurs in no expected picture, so an
// unexpected colour fails and is visible in the output.
char Letter(Color c) {
    static const std::map<Color, char> letters = {
        {Background, '.'}, {Red, 'R'},   {Maroon, 'M'}, {Blue, 'B'},
        {Navy, 'N'},       {Black, 'K'}, {Silver, 'S'}, {Gray, 'G'},
    };
    const auto it = letters.find(c);
    return it == letters.end() ? '?' : it->second;
}

// The pixels of a bitmap region as rows of letters.
std::vector<std::string> Picture(const Bitmap& b, int left, int top, int width, int height) {
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x) {
            row += Letter(b.Pixel(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

// One icon and its expected pixels. The picture's size is taken from the first row and the number
// of rows, so Pixels must not be empty and its rows must be equally long.
struct IconCase {
    std::string Name;
    IconFunction Draw;
    // Negative, since the pictures begin to the left of the label point; the vertical offset of -6
    // is shared by all icons.
    int OriginLeft;                   // X0 - Lx
    std::vector<std::string> Pixels;  // from (X0, Y0) = (Lx + OriginLeft, Ly - 6)
};

class IconPixelsTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconPixelsTest, DrawsThePictureAtTheLabelPoint) {
    const IconCase& t = GetParam();
    Bitmap bitmap(30, 30, Background);
    Canvas canvas(bitmap);
    // Far enough from the edges of the 30 x 30 bitmap for a whole icon. The mine, for example, has
    // its 12 x 12 picture at columns 8 to 19 and rows 8 to 19.
    const int Lx = 12;
    const int Ly = 14;
    t.Draw(canvas, LabelAt(Lx, Ly));

    // For the flag this gives X0 = 12 - 3 = 9 and Y0 = 14 - 6 = 8.
    const int X0 = Lx + t.OriginLeft;
    const int Y0 = Ly - 6;
    const int width = static_cast<int>(t.Pixels[0].size());
    const int height = static_cast<int>(t.Pixels.size());
    // Dots are compared too, so a pixel drawn into a blank part of the picture fails as well.
    EXPECT_EQ(Picture(bitmap, X0, Y0, width, height), t.Pixels);

    // Nothing outside the picture's box.
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The rest of the bitmap is checked separately because the picture comparison sees
            // nothing beyond its own box.
            if (x < X0 || x >= X0 + width || y < Y0 || y >= Y0 + height) {
                ASSERT_EQ(bitmap.Pixel(x, y), Background) << x << "," << y;
            }
        }
    }
}

// The lambda at the end makes the icon's Name part of the test name, so names have to be unique
// and consist of characters that googletest accepts there, such as letters and digits. The blank
// last row and column of each picture belong to the compared box.
INSTANTIATE_TEST_SUITE_P(Icons, IconPixelsTest,
                         ::testing::Values(IconCase{"Flag",
                                                    DrawFlag,
                                                    -3,
                                                    {
                                                        "RRRRM....",
                                                        "RRRMM....",
                                                        "RRMMM....",
                                                        "RMMMM....",
                                                        "....K....",
                                                        "....K....",
                                                        "....K....",
                                                        "....K....",
                                                        "....K....",
                                                        "...KKK...",
                                                        ".KKKKKKK.",
                                                        ".........",
                                                    }},
                                           IconCase{"QuestionMark",
                                                    DrawQuestionMark,
                                                    -3,
                                                    {
                                                        ".BBBN...",
                                                        "BBBBBN..",
                                                        "BN..BBN.",
                                                        "....BBN.",
                                                        "...BBN..",
                                                        "..BBN...",
                                                        "..BBN...",
                                                        "........",
                                                        "..BBN...",
                                                        "..BBN...",
                                                        "........",
                                                    }},
                                           IconCase{"Mine",
                                                    DrawMine,
                                                    -4,
                                                    {
                                                        ".....K......",
                                                        ".K...K...K..",
                                                        "..K.KKK.K...",
                                                        "...KKKKK....",
                                                        "..KKSGKKK...",
                                                        "KKKKKKKKKKK.",
                                                        "..KKKKKKK...",
                                                        "...KKKKK....",
                                                        "..K.KKK.K...",
                                                        ".K...K...K..",
                                                        ".....K......",
                                                        "............",
                                                    }},
                                           IconCase{"Cross",
                                                    DrawCross,
                                                    -4,
                                                    {
                                                        "RR......RR.",
                                                        "MRR....RRM.",
                                                        ".MRR..RRM..",
                                                        "..MRRRRM...",
                                                        "...MRRM....",
                                                        "...RRRR....",
                                                        "..RRMMRR...",
                                                        ".RRM..MRR..",
                                                        "RRM....MRR.",
                                                        "MM......MM.",
                                                        "...........",
                                                    }}),
                         [](const auto& row) { return row.param.Name; });

// Near the bitmap's edge an icon is cut: inside the bitmap exactly the
// pixels of the whole icon remain, and nothing else is touched.
TEST(IconEdgeTest, CutAtTheBitmapEdge) {
    // Larger than the reach of an icon from its label point, at most 6 pixels up and 7 to the
    // right in the pictures above, so the reference drawing is not cut.
    const int margin = 20;
    for (const IconFunction draw : {DrawFlag, DrawQuestionMark, DrawMine, DrawCross}) {
        // (1, 2) and (0, 0) cut the icon at the left and top; (15, 13) is the last pixel of the 16
        // x 14 bitmap and cuts it at the right and bottom.
        for (const auto& [Lx, Ly] : {std::pair{1, 2}, std::pair{15, 13}, std::pair{0, 0}}) {
            Bitmap small(16, 14, Background);
            Canvas smallCanvas(small);
            draw(smallCanvas, LabelAt(Lx, Ly));

            Bitmap large(16 + 2 * margin, 14 + 2 * margin, Background);
            Canvas largeCanvas(large);
            // The same anchor, shifted by the margin in both axes, so pixel (x, y) of the small
            // bitmap corresponds to (x + 20, y + 20) here.
            draw(largeCanvas, LabelAt(Lx + margin, Ly + margin));

            // The window cut out of the large bitmap is what a correctly clipped drawing leaves.
            // Strokes that were shortened wrongly or moved inwards at the edge would differ from
            // it.
            EXPECT_EQ(Picture(small, 0, 0, 16, 14), Picture(large, margin, margin, 16, 14))
                << "anchor " << Lx << "," << Ly;
        }
    }
}

TEST(IconEdgeTest, DamagedLabelPointsDrawNothing) {
    Bitmap bitmap(20, 20, Background);
    Canvas canvas(bitmap);
    for (const IconFunction draw : {DrawFlag, DrawQuestionMark, DrawMine, DrawCross}) {
        // In C++ the conversion of NaN, an infinity or a value such as 1e300 to int is undefined,
        // so these points must be dealt with before they become pixel coordinates.
        draw(canvas, {std::numeric_limits<double>::quiet_NaN(), 5});
        draw(canvas, {1e300, -1e300});
        // One bad coordinate is enough: y is an ordinary 5 here and still nothing may appear.
        draw(canvas, {-std::numeric_limits<double>::infinity(), 5});
    }
    // One bitmap serves all icons and points, so a single check at the end covers every call.
    EXPECT_EQ(Picture(bitmap, 0, 0, 20, 20), std::vector<std::string>(20, std::string(20, '.')));
}

}  // namespace
}  // namespace zandvonk
