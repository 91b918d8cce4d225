#pragma once

#include <cstdint>

#include "game_state/focus_direction.h"
#include "model/board.h"
#include "model/field_point.h"
#include "model/range_array.h"

namespace zandvonk {

// Where each arrow key takes the focus from each cell of one board.
//
// The direction rule alone (CellInDirection) leaves some cells of most
// boards unreachable: a small cell between two larger ones can be off the
// straightest line from every neighbour in every direction. So the moves
// start as the rule gives them and are then mended until every cell reaches
// every other: while cell 1's strongly connected part is not the whole
// board, the cheapest change that enlarges it is made, where a change sends
// one arrow of one cell to another of its neighbours within 90 degrees of
// that arrow, or links two neighbours both ways along one arrow and its
// opposite, and its cost is how much straighter the rule's choices were
// (the loss in cosine of the angle, summed). Equal costs go to the lower
// cell, then arrow (in the order of Arrow), then target. A board whose
// label points are not numbers may stay partly unreachable; generated boards
// never do.
struct FocusMoves {
    CellArray<IndexArray<int32_t, ArrowCount>> To{};  // [cell][arrow]; the cell itself: no move
    int32_t Mended = 0;                               // moves that differ from the rule's

    int32_t Move(int32_t cell, Arrow arrow) const { return To[cell][static_cast<int>(arrow)]; }
};

FocusMoves ComputeFocusMoves(const TBoard& board, const CellArray<TFieldPoint>& LabelPoints);

// Whether every cell reaches every other over moves.
bool AllCellsReachable(const FocusMoves& moves);

}  // namespace zandvonk
