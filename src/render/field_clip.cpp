#include <array>
#include <utility>

#include "model/geometry.h"
#include "render/drawing_geometry.h"

namespace zandvonk {

// Every line the field drawing makes passes through here. The border order of
// FieldBorders decides the exit point when a segment meets two borders (at a
// corner, or along a border line), so the pictures of cells touching the
// field's edge come out the same on every run.
bool ClipToField(TFieldSegment S, TFieldSegment& C) {
    // 1. Wholly inside.
    const bool firstIn = InField(S.P1);
    const bool secondIn = InField(S.P2);
    if (firstIn && secondIn) {
        C = S;
        return true;
    }

    // 2. Quick rejection: both ends beyond the same border line.
    if ((S.P1.X < 0 && S.P2.X < 0) || (S.P1.X > FieldWidth && S.P2.X > FieldWidth) ||
        (S.P1.Y > FieldHeight && S.P2.Y > FieldHeight) || (S.P1.Y < 0 && S.P2.Y < 0)) {
        return false;
    }

    // 3. One end inside: start there and leave by the first border met.
    if (firstIn || secondIn) {
        if (secondIn) {
            std::swap(S.P1, S.P2);
        }
        C.P1 = S.P1;
        for (int k = 1; k <= 4; ++k) {
            if (SegmentIntersection(S, FieldBorders[k], C.P2)) {
                return true;
            }
        }
        return false;
    }

    // 4. Both ends outside: collect the border hits, a corner counting once
    // for each of its two borders.
    std::array<TFieldPoint, 4> hits{};
    int hitCount = 0;
    for (int k = 1; k <= 4; ++k) {
        TFieldPoint X;
        if (SegmentIntersection(S, FieldBorders[k], X)) {
            hits[static_cast<std::size_t>(hitCount++)] = X;
        }
    }
    if (hitCount < 2) {
        return false;
    }
    if (hitCount == 2) {
        C.P1 = hits[0];
        C.P2 = hits[1];
        // Two equal hits: the segment only touches a corner.
        return !(C.P1 == C.P2);
    }

    // Three or four hits: the pair farthest apart, the first visited on ties.
    // Should no pair be apart at all, the first two hits stand, so that C is
    // never left undefined while the result says true.
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    double largest = 0;
    for (std::size_t a = 0; a < static_cast<std::size_t>(hitCount); ++a) {
        for (std::size_t b = a + 1; b < static_cast<std::size_t>(hitCount); ++b) {
            const double d = Distance(hits[a], hits[b]);
            if (d > largest) {
                largest = d;
                bestA = a;
                bestB = b;
            }
        }
    }
    C.P1 = hits[bestA];
    C.P2 = hits[bestB];
    return true;
}

}  // namespace zandvonk
