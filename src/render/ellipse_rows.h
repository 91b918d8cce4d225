#pragma once

#include <cstdint>

#include "model/pixel_box.h"

namespace zandvonk {

// The pixels of an ellipse that fills the box (rectangle rule), row by row.
// A pixel belongs to the ellipse when its centre lies inside the ellipse
// inscribed in the box. The outline is every ellipse pixel with a side
// neighbour outside the ellipse: one pixel wide and 8-connected, and it
// separates the inside from the outside for a 4-connected fill, so a flood
// fill started inside never leaks out.
struct EllipseSpan {
    bool Empty = true;
    int64_t Left = 0;   // first pixel of the row
    int64_t Right = 0;  // last pixel of the row
};

// The span of row y of the ellipse in box; empty outside the box's rows.
EllipseSpan EllipseRow(const PixelBox& box, int64_t y);

}  // namespace zandvonk
