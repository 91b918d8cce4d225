#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game_state/game_state.h"
#include "model/board.h"
#include "model/pixel_box.h"
#include "render/bitmap.h"

namespace zandvonk {

// The odds view: each covered cell shows the chance of a mine under it in
// whole per cent, in small digits on a light plate, drawn on the field
// bitmap over the cells. The plate stays inside the cell's flat face, clear
// of its outline and bevel, and off the box where the cell's flag or
// question mark is drawn, so nothing of the cell's own picture changes but
// the plate's pixels. A cell without a mark has its label point's spot free
// for the plate as well.

inline constexpr Color OddsInk = Rgb(0, 0, 0);
inline constexpr Color OddsPlate = Rgb(255, 255, 255);
// Plates for one, two and three digits (100).
inline constexpr int OddsPlateSizes = 3;

// Where each cell's plate goes, for each number of digits; none where it
// fits nowhere in the cell (a cell of a damaged store file; beside a mark,
// or for the three digits of 100, a few of the smallest cells of real
// boards, one plate in some thousands). Made once per
// game, from the board, its label points and the field drawn with every
// cell covered and unmarked: a covered cell's face is not always plain (a
// bevel ring of a narrow corner can run across it), and the plate covers
// only pixels of the plain face.
struct OddsLayout {
    using Sizes = std::array<std::optional<PixelBox>, OddsPlateSizes>;
    CellArray<Sizes> Plain;   // covered cells without a mark
    CellArray<Sizes> Marked;  // flagged and question-marked cells
};

// The plates go as near under the label point as they fit.
OddsLayout MakeOddsLayout(const TBoard& board, const CellArray<TFieldPoint>& labelPoints,
                          const Bitmap& allCovered);

// The bitmap box the cell's flag and question mark cover around the label
// point's pixel (both icons together).
PixelBox MarkBox(TFieldPoint labelPoint);

// Draws the plate of every covered, flagged or question-marked cell with
// its percent (0..100) onto the field bitmap.
void DrawOddsLabels(Bitmap& field, const OddsLayout& layout, const GameState& game,
                    const CellArray<int32_t>& percent);

}  // namespace zandvonk
