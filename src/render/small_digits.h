#pragma once

#include <string_view>

#include "model/pixel_box.h"
#include "render/bitmap.h"

namespace zandvonk {

// A pixel font of our own for small numbers on the field: digits of 3 x 5
// pixels, one pixel apart, the same on every screen and in every build
// (no toolkit font, no smoothing).
inline constexpr int SmallDigitWidth = 3;
inline constexpr int SmallDigitHeight = 5;
inline constexpr int SmallDigitGap = 1;

// The width of digits drawn side by side.
int SmallDigitsWidth(std::string_view digits);

// Draws digits ('0'..'9'; anything else is left out) with their top-left at
// (x, y) in colour ink; only the ink pixels are set, pixels outside the
// bitmap are dropped.
void DrawSmallDigits(Bitmap& bitmap, int x, int y, std::string_view digits, Color ink);

}  // namespace zandvonk
