/*
 * Represents lines as slope and intercept, with a flag for vertical ones whose Slope then holds
 * the constant x, and builds the segment crossing test and the perpendicular and parallel
 * constructions on that form.
 */
#include <algorithm>

#include "model/geometry.h"
#include "render/drawing_geometry.h"

namespace zandvonk {

TFieldPoint AddPoints(TFieldPoint A, TFieldPoint B) {
    return {A.X + B.X, A.Y + B.Y};
}

TLineEq LineThrough(TFieldPoint P, TFieldPoint Q) {
    TLineEq L;
    if (P.X == Q.X) {
        L.Vertical = true;
        L.Slope = P.X;
        return L;
    }
    L.Vertical = false;
    L.Slope = (Q.Y - P.Y) / (Q.X - P.X);
    L.Intercept = P.Y - L.Slope * P.X;
    return L;
}

// Expects P to lie on L already, so one coordinate settles it: y on a vertical line, x otherwise.
// End points count as inside.
bool WithinExtent(TFieldSegment S, const TLineEq& L, TFieldPoint P) {
    if (L.Vertical) {
        return std::min(S.P1.Y, S.P2.Y) <= P.Y && P.Y <= std::max(S.P1.Y, S.P2.Y);
    }
    return std::min(S.P1.X, S.P2.X) <= P.X && P.X <= std::max(S.P1.X, S.P2.X);
}

bool SegmentIntersection(TFieldSegment S1, TFieldSegment S2, TFieldPoint& X) {
    const TLineEq L1 = LineThrough(S1.P1, S1.P2);
    const TLineEq L2 = LineThrough(S2.P1, S2.P2);
    if (!IntersectLines(L1, L2, X)) {
        return false;
    }
    return WithinExtent(S1, L1, X) && WithinExtent(S2, L2, X);
}

// Borders are included; a NaN coordinate fails its comparisons and gives false.
bool InField(TFieldPoint P) {
    return 0 <= P.X && P.X <= FieldWidth && 0 <= P.Y && P.Y <= FieldHeight;
}

TLineEq PerpendicularThrough(const TLineEq& L, TFieldPoint P) {
    TLineEq M;
    if (L.Vertical) {
        M.Vertical = false;
        M.Slope = 0;
        M.Intercept = P.Y;
    } else if (L.Slope == 0) {
        // Split off because -1 / 0 gives no finite slope.
        M.Vertical = true;
        M.Slope = P.X;
    } else {
        M.Vertical = false;
        // For y = 2x + 1 and P (2, 5), the slope is -0.5 and the intercept 6.
        M.Slope = -1 / L.Slope;
        M.Intercept = P.Y - M.Slope * P.X;
    }
    return M;
}

TLineEq ParallelThrough(const TLineEq& L, TFieldPoint P) {
    TLineEq M;
    M.Vertical = L.Vertical;
    if (M.Vertical) {
        M.Slope = P.X;
    } else {
        M.Slope = L.Slope;
        M.Intercept = P.Y - L.Slope * P.X;
    }
    return M;
}

}  // namespace zandvonk
