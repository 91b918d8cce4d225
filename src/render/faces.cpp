#include "render/faces.h"

#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/ring.h"

namespace zandvonk {

namespace {

Bitmap EmptyFace() {
    return Bitmap(FaceWidth, FaceHeight, Black);
}

void Fill(Canvas& c, int L, int T, int R, int B) {
    c.FillRect(L, T, R, B);
}

void Copy(Bitmap& to, const Bitmap& from) {
    Canvas(to).CopyRect(0, 0, from, 0, 0, FaceWidth, FaceHeight);
}

void DrawNormalFeatures(Canvas& c) {
    Fill(c, 5, 7, 7, 9);  // eyes
    Fill(c, 10, 7, 12, 9);
    Line(c, 4, 12, 7, 15);  // smile
    Line(c, 12, 12, 9, 15);
    Line(c, 7, 14, 10, 14);
}

void DrawSurprisedFeatures(Canvas& c) {
    // Strokes above the head.
    c.SetPixel(3, 3, Black);
    c.SetPixel(13, 3, Black);
    Line(c, 5, 0, 12, 0);
    Line(c, 3, 1, 5, 1);
    Line(c, 12, 1, 14, 1);
    c.SetPixel(2, 2, Black);
    c.SetPixel(14, 2, Black);
    // Eyes.
    Line(c, 5, 8, 7, 8);
    Line(c, 10, 8, 12, 8);
    c.SetPixel(4, 7, Black);
    c.SetPixel(7, 7, Black);
    c.SetPixel(9, 7, Black);
    c.SetPixel(12, 7, Black);
    // Open mouth.
    Fill(c, 7, 13, 10, 15);
    c.SetPixel(6, 12, Black);
    c.SetPixel(10, 12, Black);
    c.SetPixel(6, 15, Black);
    c.SetPixel(10, 15, Black);
}

void DrawWonFeatures(Canvas& c) {
    // Slanted eyes.
    Fill(c, 4, 6, 7, 9);
    c.SetPixel(6, 6, Yellow);
    c.SetPixel(4, 8, Yellow);
    Fill(c, 10, 6, 13, 9);
    c.SetPixel(10, 6, Yellow);
    c.SetPixel(12, 8, Yellow);
    // Wide open mouth.
    Line(c, 4, 10, 4, 15);
    Line(c, 12, 10, 12, 15);
    Line(c, 5, 12, 5, 16);
    Line(c, 11, 12, 11, 16);
    Fill(c, 6, 11, 11, 14);
    Line(c, 7, 14, 10, 14);
}

void DrawLostFeatures(Canvas& c) {
    // Dark band over the eyes.
    Fill(c, 4, 7, 8, 10);
    Fill(c, 9, 7, 13, 10);
    c.SetPixel(8, 7, Black);
    Line(c, 1, 10, 4, 7);
    Line(c, 15, 10, 12, 7);
    Line(c, 5, 10, 7, 10);
    Line(c, 10, 10, 12, 10);
    // Shape at the lower right.
    Line(c, 14, 18, 14, 20);
    Line(c, 13, 20, 13, 16);
    Line(c, 12, 15, 12, 21);
    c.SetPixel(12, 12, Black);
    Line(c, 11, 13, 11, 20);
    Line(c, 10, 13, 10, 17);
    // Crooked mouth.
    Line(c, 4, 12, 7, 15);
    Line(c, 6, 14, 10, 14);
    c.SetPixel(16, 16, Black);
    c.SetPixel(16, 18, Black);
}

}  // namespace

FaceBitmaps MakeFaces() {
    // 1. Four bitmaps of the face size, in index order.
    FaceBitmaps result{{{EmptyFace(), EmptyFace(), EmptyFace(), EmptyFace()}}};
    auto& faces = result.Faces;

    // 2. Base picture on face 0: a yellow disc with a black outline on silver,
    //    and a stem with a crossbar below it.
    {
        Canvas c(faces[0]);
        c.BrushColor = Silver;
        c.FillRect(0, 0, FaceWidth, FaceHeight);
        c.PenColor = Black;
        c.Ellipse(0, 2, 17, 19);
        Line(c, 8, 17, 8, 21);
        Line(c, 7, 19, 10, 19);
        c.BrushColor = Yellow;
        c.FloodFill(6, 6, Silver);
    }

    // 3. The surprised face starts from the base without the side tufts.
    Copy(faces[1], faces[0]);

    // 4. Side tufts on face 0.
    {
        Canvas c(faces[0]);
        c.PenColor = Black;
        Line(c, 0, 3, 0, 6);
        Line(c, 16, 3, 16, 6);
        Line(c, 1, 2, 1, 6);
        Line(c, 15, 2, 15, 6);
        c.SetPixel(2, 2, Black);
        c.SetPixel(14, 2, Black);
    }

    // 5. Won and lost start from the tufted base.
    Copy(faces[2], faces[0]);
    Copy(faces[3], faces[0]);

    // 6. Features, in black unless a colour is named.
    void (*const features[4])(Canvas&) = {DrawNormalFeatures, DrawSurprisedFeatures,
                                          DrawWonFeatures, DrawLostFeatures};
    for (int i = 0; i < 4; ++i) {
        Canvas c(faces[i]);
        c.PenColor = Black;
        c.BrushColor = Black;
        features[i](c);
    }
    return result;
}

void ShowFace(Canvas& image, const FaceBitmaps& faces, Face face) {
    const int Index = static_cast<int>(face);
    if (Index < 0 || Index >= FaceCount) {
        return;
    }
    image.CopyRect(FacePlace.Left, FacePlace.Top, faces.Faces[Index], 0, 0, FaceWidth, FaceHeight);
}

void RaiseFaceButton(Canvas& image, const FaceBitmaps& faces) {
    // 1. Raised ring: top and left white, bottom and right gray.
    DrawButtonRing(image, FaceRingLeft, FaceRingTop, FaceRingRight, FaceRingBottom, Gray, White);
    // 2. The normal face.
    ShowFace(image, faces, Face::Normal);
}

void PressFaceButton(Canvas& image, const FaceBitmaps& faces) {
    // 1. Pressed ring: top and left black, bottom and right white.
    DrawButtonRing(image, FaceRingLeft, FaceRingTop, FaceRingRight, FaceRingBottom, White, Black);
    // 2. Silver inside.
    image.BrushColor = Silver;
    image.FillRect(FacePlace.Left, FacePlace.Top, FacePlace.Right, FacePlace.Bottom);
    // 3. The normal face one pixel right and down, its last row cut off.
    image.CopyRect(FacePlace.Left + 1, FacePlace.Top + 1,
                   faces.Faces[static_cast<int>(Face::Normal)], 0, 0, FaceWidth, FaceHeight - 1);
}

}  // namespace zandvonk
