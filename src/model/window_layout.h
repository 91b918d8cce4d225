#pragma once

#include "model/constants.h"
#include "model/field_point.h"
#include "model/pixel_box.h"
#include "model/pixel_round.h"

namespace zandvonk {

// Where things sit on the window image (x to the right, y downwards), for the
// drawing and for the mouse protocol alike. Boxes follow the rectangle rule:
// x Left..Right-1, y Top..Bottom-1.

inline constexpr int ImageWidth = 589;
inline constexpr int ImageHeight = 433;

// Board bitmap pixel (c, r) is shown at image pixel (BoardLeft + c, BoardTop + r).
inline constexpr int BoardLeft = 12;
inline constexpr int BoardTop = 55;

// The mouse protocol's field area, inclusive bounds: the board picture less its
// outermost column and row on each side.
inline constexpr int FieldAreaLeft = 13;
inline constexpr int FieldAreaTop = 56;
inline constexpr int FieldAreaRight = 575;
inline constexpr int FieldAreaBottom = 419;

// Counters: three digits of DigitPitch pixels on a black area of
// CounterWidth x CounterHeight from (x, CounterTop).
inline constexpr int LeftCounterX = 18;
inline constexpr int RightCounterX = ImageWidth - 61;
inline constexpr int CounterTop = 16;
inline constexpr int CounterWidth = 42;
inline constexpr int CounterHeight = 23;
inline constexpr int DigitPitch = 14;

// The faces of the face button, in the order of their bitmaps.
enum class Face : int {
    Normal = 0,
    Surprised = 1,
    Won = 2,
    Lost = 3,
};
inline constexpr int FaceCount = 4;

// The two counters above the field.
enum class Counter : int {
    Mines = 0,  // mines minus flags, on the left
    Clock = 1,  // seconds, on the right
};

// Face bitmaps and the place a face is shown on the image.
inline constexpr int FaceWidth = 18;
inline constexpr int FaceHeight = 21;
inline constexpr PixelBox FacePlace{284, 17, 284 + FaceWidth, 17 + FaceHeight};

// The face button's rings, as corner pixels (inclusive), and the mouse
// protocol's face area, which is the inner ring and what it encloses.
inline constexpr int FaceRingLeft = 280;
inline constexpr int FaceRingTop = 16;
inline constexpr int FaceRingRight = 304;
inline constexpr int FaceRingBottom = 38;
inline constexpr int FaceOuterLeft = 279;
inline constexpr int FaceOuterTop = 15;
inline constexpr int FaceOuterRight = 305;
inline constexpr int FaceOuterBottom = 39;

constexpr bool InFaceArea(int x, int y) {
    return x >= FaceRingLeft && x <= FaceRingRight && y >= FaceRingTop && y <= FaceRingBottom;
}

constexpr bool InFieldArea(int x, int y) {
    return x >= FieldAreaLeft && x <= FieldAreaRight && y >= FieldAreaTop && y <= FieldAreaBottom;
}

// Field points and pixels. Field y grows upwards, pixel rows downwards.
struct Pixel {
    int X = 0;
    int Y = 0;
};

// The board bitmap pixel that shows field point P: column round(x), row
// 365 - round(y), halves to the even neighbour.
inline Pixel BitmapPixelOf(TFieldPoint P) {
    return {RoundHalfEven(P.X), FieldHeight - RoundHalfEven(P.Y)};
}

// The window-image pixel that shows field point P.
inline Pixel WindowPixelOf(TFieldPoint P) {
    const Pixel b = BitmapPixelOf(P);
    return {BoardLeft + b.X, BoardTop + b.Y};
}

// The field point under window-image pixel (X, Y); WindowPixelOf takes it back
// to (X, Y).
inline TFieldPoint FieldPointAt(int X, int Y) {
    return {static_cast<double>(X - BoardLeft), static_cast<double>(FieldHeight - (Y - BoardTop))};
}

}  // namespace zandvonk
