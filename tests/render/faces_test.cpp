/*
 * Checks the face bitmaps pixel by pixel, and how they are shown on the button in the window
 * image. Each bitmap is first turned into rows of characters and compared with a drawn picture, so
 * the button tests can take the bitmaps themselves as their reference. Those tests start from a
 * freshly drawn window frame, then show, press or raise, and read pixels of the image back. The
 * order of calls matters there, because each call paints over what the one before it left.
 */
#include "render/faces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/window_frame.h"

namespace zandvonk {
namespace {

// Differs from the faces' Silver background, so a pixel read back tells the form from the empty
// part of a face.
constexpr Color Form = Rgb(212, 208, 200);

// Each face as a picture, row by row: '.' silver, '#' black, 'o' yellow.
// A yellow disc with a one-pixel outline on silver, a stem with a crossbar
// below it, and the features of each face.
struct FacePicture {
    // Goes into the failure message through SCOPED_TRACE, to tell which face was wrong.
    const char* name;
    // Top row first, one character per pixel. Comparing whole vectors also checks the size: a
    // missing row or column makes them unequal.
    std::vector<std::string> rows;
};

std::vector<std::string> Picture(const Bitmap& face) {
    std::vector<std::string> rows;
    for (int y = 0; y < face.Height(); ++y) {
        std::string row;
        for (int x = 0; x < face.Width(); ++x) {
            const Color c = face.Pixel(x, y);
            // A colour outside the three becomes '?', which no expected picture contains, so it
            // fails the comparison instead of passing for silver.
            row += c == Silver ? '.' : c == Black ? '#' : c == Yellow ? 'o' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The position in the list is the index into faces.Faces, so entries must keep that order. The
// static vector is built on the first call and later calls return a reference to the same one.
const std::vector<FacePicture>& FacePictures() {
    // clang-format off
    static const std::vector<FacePicture> pictures = {
        {"normal",  // eyes, a smile, side tufts
         {
             "..................",
             "..................",
             ".##...#####...##..",
             "##..##ooooo##..##.",
             "####ooooooooo####.",
             "###ooooooooooo###.",
             ".#ooooooooooooo#..",
             ".#ooo##ooo##ooo#..",
             "#oooo##ooo##oooo#.",
             "#ooooooooooooooo#.",
             "#ooooooooooooooo#.",
             "#ooooooooooooooo#.",
             "#ooo#ooooooo#ooo#.",
             ".#ooo#ooooo#ooo#..",
             ".#oooo#####oooo#..",
             "..#ooooooooooo#...",
             "..##ooooooooo##...",
             "....##oo#oo##.....",
             "......#####.......",
             ".......###........",
             "........#.........",
         }},
        {"surprised",  // strokes above the head instead of tufts, an open mouth
         {
             ".....#######......",
             "...##.......##....",
             "..#...#####...#...",
             "...###ooooo###....",
             "..##ooooooooo##...",
             "..#ooooooooooo#...",
             ".#ooooooooooooo#..",
             ".#oo#oo#o#oo#oo#..",
             "#oooo##ooo##oooo#.",
             "#ooooooooooooooo#.",
             "#ooooooooooooooo#.",
             "#ooooooooooooooo#.",
             "#ooooo#ooo#ooooo#.",
             ".#ooooo###ooooo#..",
             ".#ooooo###ooooo#..",
             "..#ooo#ooo#ooo#...",
             "..##ooooooooo##...",
             "....##oo#oo##.....",
             "......#####.......",
             ".......###........",
             "........#.........",
         }},
        {"won",  // slanted eyes, a wide open mouth
         {
             "..................",
             "..................",
             ".##...#####...##..",
             "##..##ooooo##..##.",
             "####ooooooooo####.",
             "###ooooooooooo###.",
             ".#oo##ooooo##oo#..",
             ".#oo###ooo###oo#..",
             "#oooo##ooo##oooo#.",
             "#ooooooooooooooo#.",
             "#ooo#ooooooo#ooo#.",
             "#ooo#o#####o#ooo#.",
             "#ooo#########ooo#.",
             ".#oo#########oo#..",
             ".#oo##o###o##oo#..",
             "..#oo#ooooo#oo#...",
             "..##ooooooooo##...",
             "....##oo#oo##.....",
             "......#####.......",
             ".......###........",
             "........#.........",
         }},
        {"lost",  // a band over the eyes, a crooked mouth, a shape at the lower right
         {
             "..................",
             "..................",
             ".##...#####...##..",
             "##..##ooooo##..##.",
             "####ooooooooo####.",
             "###ooooooooooo###.",
             ".#ooooooooooooo#..",
             ".#oo#########oo#..",
             "#oo#####o#####oo#.",
             "#o#o####o####o#o#.",
             "##ooo##ooo##ooo##.",
             "#ooooooooooooooo#.",
             "#ooo#ooooooo#ooo#.",
             ".#ooo#oooo##ooo#..",
             ".#oooo######ooo#..",
             "..#ooooooo###o#...",
             "..##oooooo#####.#.",
             "....##oo#oo###....",
             "......#########.#.",
             ".......###.####...",
             "........#...##....",
         }},
    };
    // clang-format on
    return pictures;
}

struct FacesTest : ::testing::Test {
    // GoogleTest makes a new fixture object for each test, so no test sees bitmaps changed by
    // another.
    FaceBitmaps faces = MakeFaces();
};

TEST_F(FacesTest, EachFaceIsItsPicture) {
    // Has to end the test on failure: the loop below indexes faces.Faces by the number of
    // pictures, and more pictures than faces would read past the end.
    ASSERT_EQ(FacePictures().size(), std::size_t{FaceCount});
    int index = 0;
    for (const FacePicture& expected : FacePictures()) {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(Picture(faces.Faces[index]), expected.rows);
        ++index;
    }
}

struct FaceButtonTest : FacesTest {
    // Must be declared before canvas, which is constructed from it, since members are initialised
    // in the order of declaration.
    Bitmap image{ImageWidth, ImageHeight};
    Canvas canvas{image};
    void SetUp() override { DrawFrame(canvas, Form); }

    // Compares the first rows of a face with the image, taking (x0, y0) as the face's top left
    // pixel. The ASSERT leaves only this helper at the first wrong pixel, which keeps a misplaced
    // face from giving hundreds of messages; the calling test goes on.
    void ExpectFaceAt(int index, int x0, int y0, int rows) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < 18; ++x) {
                ASSERT_EQ(image.Pixel(x0 + x, y0 + y), faces.Faces[index].Pixel(x, y))
                    << "face " << index << " pixel " << x << "," << y;
            }
        }
    }
};

TEST_F(FaceButtonTest, ShowFaceCoversOnlyTheFacePlace) {
    // The frame is not redrawn between faces, so anything left of an earlier face would show up as
    // a wrong pixel.
    for (int i = 0; i < 4; ++i) {
        ShowFace(canvas, faces, static_cast<Face>(i));
        ExpectFaceAt(i, 284, 17, 21);
    }
    // A face is 18 wide and 21 high, so from (284, 17) it covers columns 284 to 301 and rows 17 to
    // 37. Columns 283 and 302 are its direct neighbours.
    for (int y = 17; y < 38; ++y) {
        EXPECT_EQ(image.Pixel(283, y), Form);
        EXPECT_EQ(image.Pixel(302, y), Form);  // the form's colour, not silver
        EXPECT_EQ(image.Pixel(303, y), Form);
    }
    EXPECT_EQ(image.Pixel(290, 16), White);         // the ring is untouched
    ShowFace(canvas, faces, static_cast<Face>(4));  // no such face: nothing drawn
    ShowFace(canvas, faces, static_cast<Face>(-1));
    // Face 3, from the last round of the loop, must still stand: neither out-of-range value drew
    // or cleared anything.
    ExpectFaceAt(3, 284, 17, 21);
}

TEST_F(FaceButtonTest, PressedButtonShiftsTheFaceAndRaisingRestoresIt) {
    ShowFace(canvas, faces, Face::Lost);
    PressFaceButton(canvas, faces);
    EXPECT_EQ(image.Pixel(280, 16), Black);
    EXPECT_EQ(image.Pixel(304, 16), Black);
    EXPECT_EQ(image.Pixel(290, 16), Black);
    EXPECT_EQ(image.Pixel(280, 30), Black);
    EXPECT_EQ(image.Pixel(280, 38), White);
    EXPECT_EQ(image.Pixel(304, 38), White);
    EXPECT_EQ(image.Pixel(304, 30), White);
    EXPECT_EQ(image.Pixel(290, 38), White);
    // Moving the face one pixel right and down frees column 284 and row 17 of its old place. Both
    // must turn silver rather than keep pixels of the face shown before.
    for (int y = 17; y < 38; ++y) {
        EXPECT_EQ(image.Pixel(284, y), Silver) << y;
    }
    for (int x = 284; x < 302; ++x) {
        EXPECT_EQ(image.Pixel(x, 17), Silver) << x;
    }
    // The press puts up face 0 although Lost stood there. Starting at row 18, 21 rows would reach
    // row 38, the bottom line of the ring, so only 20 are drawn.
    ExpectFaceAt(0, 285, 18, 20);  // last row cut off
    EXPECT_EQ(image.Pixel(302, 17), Form);
    EXPECT_EQ(image.Pixel(303, 20), Form);
    EXPECT_EQ(image.Pixel(279, 39), Black);  // the outer ring stays

    RaiseFaceButton(canvas, faces);
    EXPECT_EQ(image.Pixel(280, 16), White);
    EXPECT_EQ(image.Pixel(304, 16), White);
    EXPECT_EQ(image.Pixel(280, 38), Gray);
    EXPECT_EQ(image.Pixel(290, 38), Gray);
    EXPECT_EQ(image.Pixel(304, 30), Gray);
    ExpectFaceAt(0, 284, 17, 21);
    // The face's empty last column, shown once at 302 by the press, stays.
    for (int y = 18; y < 38; ++y) {
        EXPECT_EQ(image.Pixel(302, y), Silver) << y;
    }
}

}  // namespace
}  // namespace zandvonk
