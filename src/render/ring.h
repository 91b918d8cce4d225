#pragma once

#include "render/bitmap.h"
#include "render/canvas.h"

namespace zandvonk {

// Where a ring's path starts, and which way round it goes on the screen.
enum class RingStart { TopRight, BottomLeft };
enum class RingTurn { Clockwise, CounterClockwise };

// A ring of one-pixel lines through the corners of (L,T)-(R,B), inclusive,
// drawn as one closed path: from the start corner, two edges in `first`,
// then the other two in `second` back to the start. Each corner takes the
// colour of the edge that leaves it, so the start corner comes out in
// `first` and the opposite corner in `second`. The frame's bevels and wells
// and the face button's rings are all such paths.
inline void DrawRing(Canvas& image, int L, int T, int R, int B, RingStart start, RingTurn turn,
                     Color first, Color second) {
    // The corners clockwise on the screen, from the top-left.
    const int X[4] = {L, R, R, L};
    const int Y[4] = {T, T, B, B};
    const int from = start == RingStart::TopRight ? 1 : 3;
    const int step = turn == RingTurn::Clockwise ? 1 : 3;
    auto corner = [&](int k) { return (from + k * step) % 4; };
    image.PenColor = first;
    image.MoveTo(X[corner(0)], Y[corner(0)]);
    image.LineTo(X[corner(1)], Y[corner(1)]);
    image.LineTo(X[corner(2)], Y[corner(2)]);
    image.PenColor = second;
    image.LineTo(X[corner(3)], Y[corner(3)]);
    image.LineTo(X[corner(0)], Y[corner(0)]);
}

// The face button's rings: from the bottom-left corner along the bottom and
// up the right side in bottomRight, then back along the top and down the
// left side in topLeft.
inline void DrawButtonRing(Canvas& image, int L, int T, int R, int B, Color bottomRight,
                           Color topLeft) {
    DrawRing(image, L, T, R, B, RingStart::BottomLeft, RingTurn::CounterClockwise, bottomRight,
             topLeft);
}

}  // namespace zandvonk
