#pragma once

#include <gtest/gtest.h>

#include "generator/board_generator.h"
#include "generator/nearby_cell.h"

namespace zandvonk::test_support {

// How far the nearby walks had to go: cells proven on the first circle,
// after widening it, and only with all sites.
struct WalkCounts {
    long firstCircle = 0;
    long widened = 0;
    long allSites = 0;
};

// Builds every cell of the seeds generator.WorkBoard.Points[1..42] with
// SortNeighbours and BuildCell and with the nearby walk, and compares vertex
// count, every polygon entry's bits, the neighbours and the shortest edge's
// bits, and the short-edge answer. Adjacency of the generator's board is
// overwritten.
::testing::AssertionResult CellsMatchTheFullWalk(BoardGenerator& generator,
                                                 WalkCounts* counts = nullptr);

// Every byte of the two records' images.
::testing::AssertionResult SameImage(const TMinefield& a, const TMinefield& b);

}  // namespace zandvonk::test_support
