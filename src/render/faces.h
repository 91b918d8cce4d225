#pragma once

#include "model/range_array.h"
#include "model/window_layout.h"
#include "render/bitmap.h"
#include "render/canvas.h"

namespace zandvonk {

// The four faces of the face button, each FaceWidth x FaceHeight, indexed
// by Face.
struct FaceBitmaps {
    IndexArray<Bitmap, FaceCount> Faces;
};

FaceBitmaps MakeFaces();

// Copies the face whole onto the face place of the window image; a value
// outside the four faces draws nothing.
void ShowFace(Canvas& image, const FaceBitmaps& faces, Face face);

// The face button drawn raised with the normal face.
void RaiseFaceButton(Canvas& image, const FaceBitmaps& faces);

// The face button drawn pressed: dark top-left ring, silver inside, the
// normal face one pixel right and down with its last row cut off.
void PressFaceButton(Canvas& image, const FaceBitmaps& faces);

}  // namespace zandvonk
