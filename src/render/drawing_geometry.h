#pragma once

#include "model/board.h"
#include "model/field_point.h"
#include "model/line_eq.h"
#include "model/range_array.h"

namespace zandvonk {

// Field-space geometry of the drawing. Every comparison is an exact double
// comparison, with no tolerance: the pictures depend on which side of a
// border a point falls, and the boards were built the same way.

// The four field borders in the order that breaks ties when clipping: top,
// left, bottom, right.
using TFieldBorders = RangeArray<TFieldSegment, 1, 4>;
inline constexpr TFieldBorders FieldBorders{{{
    {{0, FieldHeight}, {FieldWidth, FieldHeight}},  // top
    {{0, FieldHeight}, {0, 0}},                     // left
    {{0, 0}, {FieldWidth, 0}},                      // bottom
    {{FieldWidth, 0}, {FieldWidth, FieldHeight}},   // right
}}};

TFieldPoint AddPoints(TFieldPoint A, TFieldPoint B);

// Vertical (x = P.X) when P.X == Q.X, also for P == Q; then Intercept keeps
// its default.
TLineEq LineThrough(TFieldPoint P, TFieldPoint Q);

// Whether P lies within S's range along one axis: y when L (the line through
// S) is vertical, x otherwise, both ends included. P is not tested against
// the line itself.
bool WithinExtent(TFieldSegment S, const TLineEq& L, TFieldPoint P);

// True when the segments cross or touch. X receives the crossing of their
// lines whenever the lines cross, even when the result is false, and is left
// alone for parallel lines.
bool SegmentIntersection(TFieldSegment S1, TFieldSegment S2, TFieldPoint& X);

// The closed field rectangle: points on the border are inside.
bool InField(TFieldPoint P);

TLineEq PerpendicularThrough(const TLineEq& L, TFieldPoint P);
TLineEq ParallelThrough(const TLineEq& L, TFieldPoint P);

// The part of S inside the field, in C; C means nothing when the result is
// false. Borders are tried in the order of FieldBorders and the first that
// the segment meets wins, even when it passes through the inside end.
bool ClipToField(TFieldSegment S, TFieldSegment& C);

// For every cell, the point halfway between its seed and the centroid of its
// perimeter, where numbers and icons go. Vertex counts outside 0..46 are
// clamped so a damaged board cannot index outside its polygon.
void ComputeLabelPoints(const TBoard& board, CellArray<TFieldPoint>& LabelPoints);

}  // namespace zandvonk
