#pragma once

#include <cstdint>
#include <vector>

#include "model/board.h"
#include "model/field_point.h"
#include "model/range_array.h"

namespace zandvonk {

// The four arrow keys, as directions on the field: Up is towards the top
// border, where field y grows.
enum class Arrow : uint8_t {
    Left,
    Right,
    Up,
    Down,
};
inline constexpr int ArrowCount = 4;
// Each arrow at its index in FocusMoves::To.
inline constexpr IndexArray<Arrow, ArrowCount> Arrows = {
    {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}};

// A neighbour as the direction rule sees it from another cell's label point.
struct DirectionCandidate {
    int32_t Cell = 0;
    double Cosine = 0;    // of the angle off the arrow; above 0 within 90 degrees
    double Distance = 0;  // between the label points
};

// The neighbours of `from` within 90 degrees of the arrow, in the rule's
// order: smallest angle first, equal angles nearer first, then lower index.
std::vector<DirectionCandidate> CandidatesInDirection(const TBoard& board,
                                                      const CellArray<TFieldPoint>& LabelPoints,
                                                      int32_t from, Arrow arrow);

// The cell the direction rule moves the keyboard focus to from cell `from`: of the
// neighbours (cells sharing an edge with it) whose label point lies less than
// 90 degrees off the arrow, seen from from's label point, the one with the
// smallest angle; equal angles go to the nearer, equal distances to the lower
// index. `from` itself when no neighbour lies within 90 degrees. Exact double
// comparisons; a label point that is not a number (a damaged board) is never
// chosen.
int32_t CellInDirection(const TBoard& board, const CellArray<TFieldPoint>& LabelPoints,
                        int32_t from, Arrow arrow);

}  // namespace zandvonk
