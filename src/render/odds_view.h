#pragma once

#include <cstdint>
#include <optional>

#include "game_state/game_state.h"
#include "render/bitmap.h"
#include "render/field_picture.h"
#include "render/odds_labels.h"

namespace zandvonk {

// The odds view over the field picture: after the field is drawn, each
// covered cell's plate with its chance of a mine goes onto the field bitmap
// and the field is shown in the window image again. Only while the game
// runs: an ended game shows its mines, and the odds would tell nothing.
class OddsView {
public:
    // Once per game, after the field's label points are computed for board.
    void NewBoard(const TBoard& board, const FieldPicture& field);

    // Draws the plates onto field's bitmap and shows it in image. Nothing
    // before the first board, for an ended game, or without odds.
    void Draw(FieldPicture& field, const GameState& game,
              const std::optional<CellArray<int32_t>>& percent, Bitmap& image) const;

private:
    std::optional<OddsLayout> layout_;
};

}  // namespace zandvonk
