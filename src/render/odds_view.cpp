#include "render/odds_view.h"

#include <memory>

#include "model/window_layout.h"

namespace zandvonk {

void OddsView::NewBoard(const TBoard& board, const FieldPicture& field) {
    // The plates sit on the faces of covered cells, which the field shows
    // with every cell covered and unmarked; no text is drawn on those.
    FieldPicture covered(nullptr);
    covered.LabelPoints = field.LabelPoints;
    auto game = std::make_unique<GameState>();
    game->GameBoard = board;
    game->CellState.Fill(TCellState::csCovered);
    Bitmap scratch(ImageWidth, ImageHeight);
    covered.DrawBoard(*game, 0, scratch);
    layout_ = MakeOddsLayout(board, field.LabelPoints, covered.BoardBitmap);
}

void OddsView::Draw(FieldPicture& field, const GameState& game,
                    const std::optional<CellArray<int32_t>>& percent, Bitmap& image) const {
    if (!layout_ || !percent || game.GameOver) {
        return;
    }
    DrawOddsLabels(field.BoardBitmap, *layout_, game, *percent);
    field.ShowBoard(image);
}

}  // namespace zandvonk
