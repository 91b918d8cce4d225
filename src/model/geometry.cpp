/*
 * Computes point distances, perpendicular bisectors and line crossings in the plane, with TLineEq
 * carrying a line from Bisector to IntersectLines and no state kept.
 */
#include "model/geometry.h"

#include <cmath>

namespace zandvonk {

double Distance(TFieldPoint A, TFieldPoint B) {
    const double dx = A.X - B.X;
    const double dy = A.Y - B.Y;
    return std::sqrt(dx * dx + dy * dy);
}

TLineEq Bisector(TFieldPoint A, TFieldPoint B) {
    const double mx = (A.X + B.X) / 2;
    const double my = (A.Y + B.Y) / 2;
    TLineEq L;
    if (A.Y == B.Y) {
        L.Vertical = true;
        L.Slope = mx;
        return L;
    }
    L.Vertical = false;
    // Equal Y has returned above, so the divisor is not zero. (0,0) and (4,2) give slope -2
    // through (2,1), hence intercept 5.
    L.Slope = -(B.X - A.X) / (B.Y - A.Y);
    L.Intercept = my - L.Slope * mx;
    return L;
}

bool IntersectLines(const TLineEq& L1, const TLineEq& L2, TFieldPoint& P) {
    if (L1.Vertical && L2.Vertical) {
        return false;
    }
    // Coinciding lines also end here, as intercepts are not compared.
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
