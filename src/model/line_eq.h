#pragma once

#include "model/field_point.h"

namespace zandvonk {

// A line y = Slope * x + Intercept, or, when Vertical is set, x = Slope
// (Intercept then means nothing).
struct TLineEq {
    bool Vertical = false;
    double Slope = 0.0;
    double Intercept = 0.0;
};

// A segment from P1 to P2; direction matters where the drawing says so.
struct TFieldSegment {
    TFieldPoint P1;
    TFieldPoint P2;
};

}  // namespace zandvonk
