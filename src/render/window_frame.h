#pragma once

#include "render/bitmap.h"
#include "render/canvas.h"

namespace zandvonk {

// Draws the whole window image once: background in the form's colour, the
// raised outer bevel, the sunken wells of the field, the top panel and the
// two counters, and the face button's frame. Overwrites everything.
void DrawFrame(Canvas& image, Color formColour);

}  // namespace zandvonk
