#pragma once

#include <cmath>

#include "model/field_point.h"
#include "model/line_eq.h"

namespace zandvonk {

// Plane primitives shared by the generator, the hit test and the drawing.
// All arithmetic is IEEE-754 double and every comparison is exact: the
// generated boards depend on the exact bits, negative zero included.
// Inline, so the generator's inner loops get them without a call; the
// operations are the same wherever they are compiled (no contraction).

inline double Distance(TFieldPoint A, TFieldPoint B) {
    const double dx = A.X - B.X;
    const double dy = A.Y - B.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// The perpendicular bisector of A and B. A horizontal bisector of two points
// above each other gets Slope -0.0, which still compares equal to +0.0.
inline TLineEq Bisector(TFieldPoint A, TFieldPoint B) {
    const double mx = (A.X + B.X) / 2;
    const double my = (A.Y + B.Y) / 2;
    TLineEq L;
    if (A.Y == B.Y) {
        L.Vertical = true;
        L.Slope = mx;
        return L;
    }
    L.Vertical = false;
    L.Slope = -(B.X - A.X) / (B.Y - A.Y);
    L.Intercept = my - L.Slope * mx;
    return L;
}

// Sets P and returns true unless the lines are parallel (equal slopes) or
// both vertical; P is left alone then. P.Y comes from L1 unless L1 is vertical.
inline bool IntersectLines(const TLineEq& L1, const TLineEq& L2, TFieldPoint& P) {
    if (L1.Vertical && L2.Vertical) {
        return false;
    }
    if (!L1.Vertical && !L2.Vertical && L1.Slope == L2.Slope) {
        return false;
    }
    if (L1.Vertical) {
        P.X = L1.Slope;
        P.Y = L2.Slope * P.X + L2.Intercept;
    } else if (L2.Vertical) {
        P.X = L2.Slope;
        P.Y = L1.Slope * P.X + L1.Intercept;
    } else {
        P.X = (L2.Intercept - L1.Intercept) / (L1.Slope - L2.Slope);
        P.Y = L1.Slope * P.X + L1.Intercept;
    }
    return true;
}

}  // namespace zandvonk
