#pragma once

#include "model/field_point.h"

namespace zandvonk {

// Window-image pixels: x to the right, y downwards.

// The face button's inner ring and what it encloses.
inline bool InFaceArea(int X, int Y) {
    return X >= 280 && X <= 304 && Y >= 16 && Y <= 38;
}

// The board picture covers X 12..575 and Y 55..419; its outermost column and
// row on each side do not count as field.
inline bool InFieldArea(int X, int Y) {
    return X > 12 && X < 576 && Y > 55 && Y < 420;
}

// Screen rows grow downwards, field y upwards; 365 is the field height.
inline TFieldPoint FieldPointAt(int X, int Y) {
    return TFieldPoint{static_cast<double>(X - 12), static_cast<double>(365 - (Y - 55))};
}

}  // namespace zandvonk
