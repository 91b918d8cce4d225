#pragma once

#include <gtest/gtest.h>

#include "model/board.h"

namespace zandvonk::test_support {

// Checkers for generated cells. Geometry tolerances are stated where a check
// uses one; everything the program promises exactly is compared exactly.

// Positive for counter-clockwise vertices in field coordinates.
double SignedArea(const TBoard& board, int c);

double ShortestEdge(const TBoard& board, int c);

// Every turn is to the left (cross product above -tolerance relative to the
// edge lengths), and the polygon has at least three vertices.
::testing::AssertionResult IsConvexCounterClockwise(const TBoard& board, int c);

// p lies strictly on the inner side of every edge.
bool ContainsStrictly(const TBoard& board, int c, TFieldPoint p);

// Distance of p from the line through a and b.
double DistanceToLine(TFieldPoint p, TFieldPoint a, TFieldPoint b);

// Area of seed c's Voronoi cell found another way: the field rectangle cut
// by the half-plane of every other seed.
double ReferenceCellArea(const TBoard& board, int c);

::testing::AssertionResult AdjacencyIsWellFormed(const TBoard& board);

}  // namespace zandvonk::test_support
