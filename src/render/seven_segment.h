#pragma once

#include "model/window_layout.h"
#include "render/canvas.h"

namespace zandvonk {

// What a counter's three digits can show: a minus sign and two digits at
// the least.
inline constexpr int CounterLowest = -99;
inline constexpr int CounterHighest = 999;

// The minus sign's digit value.
inline constexpr int MinusDigit = 10;

// Draws segment 1..7 (top, upper left, upper right, middle, lower left, lower
// right, bottom) of the digit whose left edge is Dx, in the pen colour.
void DrawSegment(Canvas& image, int Dx, int Segment);

// Draws the lit segments of Digit (0..9, or MinusDigit) at Dx.
void DrawDigit(Canvas& image, int Dx, int Digit);

// The mine counter on the left, the clock (or any other value of Which) on the
// right. Value is clamped to CounterLowest..CounterHighest and shown with leading zeros, red on
// black; the pen is left red and the brush black.
void DrawCounter(Canvas& image, Counter Which, int Value);

}  // namespace zandvonk
