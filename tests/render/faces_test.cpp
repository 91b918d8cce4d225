#include "render/faces.h"

#include <gtest/gtest.h>

#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/window_frame.h"

namespace zandvonk {
namespace {

constexpr Color Form = Rgb(212, 208, 200);

struct Spot {
    int x, y;
    Color colour;
};

void ExpectSpots(const Bitmap& face, std::initializer_list<Spot> spots) {
    for (const Spot& s : spots) {
        EXPECT_EQ(face.Pixel(s.x, s.y), s.colour) << "pixel " << s.x << "," << s.y;
    }
}

struct FacesTest : ::testing::Test {
    FaceBitmaps faces = MakeFaces();
};

TEST_F(FacesTest, AllShareTheYellowDiscOnSilverWithItsStem) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Bitmap& f = faces.Faces[i];
        ASSERT_EQ(f.Width(), 18);
        ASSERT_EQ(f.Height(), 21);
        ExpectSpots(f, {{17, 0, Silver},
                        {17, 10, Silver},
                        {8, 2, Black},    // top of the outline
                        {16, 10, Black},  // right of the outline
                        {8, 10, Yellow},  // the centre was flood-filled
                        {2, 4, Black},
                        {3, 4, Black},
                        {8, 19, Black},  // stem and crossbar
                        {7, 19, Black},
                        {9, 19, Black},
                        {10, 19, Silver},
                        {8, 20, Black},
                        {0, 20, Silver}});
        // The fill stayed inside the circle.
        for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 18; ++x) {
                if (y < 2 || y > 18 || x == 17) {
                    EXPECT_NE(f.Pixel(x, y), Yellow) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(FacesTest, SideTuftsOnNormalWonAndLostButNotSurprised) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Color tuft = i == 1 ? Silver : Black;
        ExpectSpots(faces.Faces[i], {{0, 3, tuft},
                                     {0, 5, tuft},
                                     {16, 4, tuft},
                                     {1, 3, tuft},
                                     {15, 5, tuft},
                                     {0, 6, Silver},  // line end not drawn
                                     {16, 6, Silver},
                                     {2, 2, Black},  // a tuft tip, or the surprised stroke
                                     {14, 2, Black}});
    }
}

TEST_F(FacesTest, EachFaceHasItsOwnFeatures) {
    ExpectSpots(faces.Faces[0], {{5, 7, Black},
                                 {6, 8, Black},
                                 {7, 7, Yellow},
                                 {10, 8, Black},
                                 {12, 7, Yellow},
                                 {4, 12, Black},
                                 {6, 14, Black},
                                 {8, 14, Black},
                                 {11, 13, Black},
                                 {7, 15, Yellow},
                                 {9, 15, Yellow},
                                 {5, 0, Silver}});
    ExpectSpots(faces.Faces[1], {{5, 0, Black},
                                 {11, 0, Black},
                                 {12, 0, Silver},
                                 {3, 1, Black},
                                 {5, 1, Silver},
                                 {13, 1, Black},
                                 {3, 3, Black},
                                 {13, 3, Black},
                                 {4, 7, Black},
                                 {8, 7, Yellow},
                                 {5, 8, Black},
                                 {7, 8, Yellow},
                                 {8, 13, Black},
                                 {9, 14, Black},
                                 {10, 13, Yellow},
                                 {6, 12, Black},
                                 {10, 15, Black},
                                 {6, 13, Yellow}});
    ExpectSpots(faces.Faces[2], {{4, 6, Black},
                                 {6, 6, Yellow},
                                 {4, 8, Yellow},
                                 {5, 8, Black},
                                 {10, 6, Yellow},
                                 {12, 6, Black},
                                 {12, 8, Yellow},
                                 {4, 10, Black},
                                 {4, 15, Yellow},
                                 {5, 15, Black},
                                 {8, 12, Black},
                                 {6, 14, Yellow},
                                 {7, 14, Black},
                                 {10, 14, Yellow},
                                 {11, 15, Black}});
    ExpectSpots(faces.Faces[3], {{8, 7, Black},
                                 {8, 8, Yellow},
                                 {1, 10, Black},
                                 {2, 9, Black},
                                 {15, 10, Black},
                                 {6, 10, Black},
                                 {12, 20, Black},
                                 {13, 20, Black},
                                 {14, 19, Black},
                                 {14, 20, Silver},
                                 {16, 16, Black},
                                 {16, 17, Silver},
                                 {16, 18, Black},
                                 {12, 12, Black},
                                 {9, 14, Black},
                                 {7, 13, Yellow}});
}

struct FaceButtonTest : FacesTest {
    Bitmap image{ImageWidth, ImageHeight};
    Canvas canvas{image};
    void SetUp() override { DrawFrame(canvas, Form); }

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
    for (int i = 0; i < 4; ++i) {
        ShowFace(canvas, faces, static_cast<Face>(i));
        ExpectFaceAt(i, 284, 17, 21);
    }
    for (int y = 17; y < 38; ++y) {
        EXPECT_EQ(image.Pixel(283, y), Form);
        EXPECT_EQ(image.Pixel(302, y), Form);  // the form's colour, not silver
        EXPECT_EQ(image.Pixel(303, y), Form);
    }
    EXPECT_EQ(image.Pixel(290, 16), White);         // the ring is untouched
    ShowFace(canvas, faces, static_cast<Face>(4));  // no such face: nothing drawn
    ShowFace(canvas, faces, static_cast<Face>(-1));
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
    for (int y = 17; y < 38; ++y) {
        EXPECT_EQ(image.Pixel(284, y), Silver) << y;
    }
    for (int x = 284; x < 302; ++x) {
        EXPECT_EQ(image.Pixel(x, 17), Silver) << x;
    }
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
