#pragma once

namespace zandvonk {

// Field coordinates are rounded to pixels to the nearest integer with halves
// going to the even neighbour (2.5 -> 2, 3.5 -> 4), independent of the
// floating-point rounding mode. Values beyond +-PixelRoundLimit, infinities
// included, are clamped to it, and NaN gives -PixelRoundLimit: all far outside
// any bitmap, so drawing with them is dropped instead of overflowing.
inline constexpr int PixelRoundLimit = 1 << 20;

int RoundHalfEven(double value);

}  // namespace zandvonk
