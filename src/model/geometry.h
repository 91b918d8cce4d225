#pragma once

#include "model/field_point.h"
#include "model/line_eq.h"

namespace zandvonk {

// Plane primitives shared by the generator, the hit test and the drawing.
// All arithmetic is IEEE-754 double and every comparison is exact: the
// generated boards depend on the exact bits, negative zero included.

double Distance(TFieldPoint A, TFieldPoint B);

// The perpendicular bisector of A and B. A horizontal bisector of two points
// above each other gets Slope -0.0, which still compares equal to +0.0.
TLineEq Bisector(TFieldPoint A, TFieldPoint B);

// Sets P and returns true unless the lines are parallel (equal slopes) or
// both vertical; P is left alone then. P.Y comes from L1 unless L1 is vertical.
bool IntersectLines(const TLineEq& L1, const TLineEq& L2, TFieldPoint& P);

}  // namespace zandvonk
