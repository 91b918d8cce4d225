#pragma once

#include "model/board.h"

namespace zandvonk {

// The vertex merge of a board whose cells are all built: copies of one corner
// in adjacent cells closer than MergeTolerance on both axes go to their
// midpoint, pair by pair in index order.
void MergeVertices(TBoard& board);

}  // namespace zandvonk
