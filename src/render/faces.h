#pragma once

#include <array>

#include "render/bitmap.h"
#include "render/canvas.h"

namespace zandvonk {

// The four faces of the face button, each FaceWidth x FaceHeight:
// 0 normal, 1 surprised, 2 won, 3 lost.
struct FaceBitmaps {
    std::array<Bitmap, 4> Faces;
};

FaceBitmaps MakeFaces();

// Copies face Index (0..3) whole onto the face place of the window image.
void ShowFace(Canvas& image, const FaceBitmaps& faces, int Index);

// The face button drawn raised with the normal face.
void RaiseFaceButton(Canvas& image, const FaceBitmaps& faces);

// The face button drawn pressed: dark top-left ring, silver inside, the
// normal face one pixel right and down with its last row cut off.
void PressFaceButton(Canvas& image, const FaceBitmaps& faces);

}  // namespace zandvonk
