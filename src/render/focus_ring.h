#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/pixel_box.h"
#include "model/window_layout.h"
#include "render/bitmap.h"

namespace zandvonk {

// The keyboard's focus ring: a band inside the cell's polygon, one light
// pixel on the outside and two dark ones inside it, so that one of the two
// stands out on every colour a cell can show (silver, the bevel's white and
// black, red), and the light line parts the ring from a black bevel. A
// pixel belongs to the band by the distance of its centre, in field units,
// to the nearest edge of the polygon: from FocusRingLight to FocusRingDark
// it is light, from there to FocusRingEnd dark. The band starts beyond the
// bevel, so the cell keeps its raised or flat look, and it lies wholly in
// the polygon, so it never touches a neighbour.
inline constexpr double FocusRingLight = 2.5;
inline constexpr double FocusRingDark = 3.5;
inline constexpr double FocusRingEnd = 5.5;
inline constexpr Color FocusRingDarkColor = Rgb(0, 0, 0);
inline constexpr Color FocusRingLightColor = Rgb(255, 255, 255);

// The board-bitmap pixels of the cell's polygon: the box of its vertices'
// pixels (rectangle rule, so the last row and column are included), cut to
// the bitmap. Empty for a cell without a finite vertex.
PixelBox CellPixelBox(const TBoard& board, int32_t Cell);
// The same box before the cut: a vertex on the field's right or bottom edge
// keeps its pixel just beyond the bitmap, where the outline is drawn.
PixelBox CellOutlineBox(const TBoard& board, int32_t Cell);

// Draws the ring of Cell into target, where board-bitmap pixel (c, r) is
// target pixel (origin.X + c, origin.Y + r): the window image with the
// board's own origin, or the board bitmap with (0, 0). Changes only pixels
// within CellPixelBox moved to origin, and only those inside the bitmap.
void DrawFocusRing(const TBoard& board, int32_t Cell, Bitmap& target, Pixel origin);

}  // namespace zandvonk
