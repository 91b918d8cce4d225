#pragma once

#include "render/bitmap.h"
#include "render/canvas.h"

namespace zandvonk {

// One ring of the face button, corners (L,T)-(R,B) inclusive, drawn as a path
// from the bottom-left corner: bottomRight along the bottom and right edges,
// then topLeft along the top and left edges back to the start. So the
// top-right corner takes bottomRight and the bottom-left one topLeft.
inline void DrawButtonRing(Canvas& image, int L, int T, int R, int B, Color bottomRight,
                           Color topLeft) {
    image.PenColor = bottomRight;
    image.MoveTo(L, B);
    image.LineTo(R, B);
    image.LineTo(R, T);
    image.PenColor = topLeft;
    image.LineTo(L, T);
    image.LineTo(L, B);
}

}  // namespace zandvonk
