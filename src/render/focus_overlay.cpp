#include "render/focus_overlay.h"

#include <algorithm>

#include "model/window_layout.h"
#include "render/canvas.h"
#include "render/focus_ring.h"

namespace zandvonk {

PixelBox WindowBoxOf(PixelBox box) {
    return {box.Left + BoardLeft, box.Top + BoardTop, box.Right + BoardLeft, box.Bottom + BoardTop};
}

namespace {

// A colour in which no number or icon is drawn.
constexpr Color NoGlyph = Rgb(1, 2, 3);

}  // namespace

void DrawFocusRingOverField(const FieldPicture& field, const TBoard& board, int32_t cell,
                            Bitmap& image, Bitmap& scratch) {
    DrawFocusRing(board, cell, image, {BoardLeft, BoardTop});
    if (field.Glyphs[cell].Kind == CellGlyph::None) {
        return;
    }
    // The ring changed only the cell's box; there the glyph's own pixels
    // come back from the field.
    const PixelBox box = CellPixelBox(board, cell);
    Canvas glyph(scratch, field.Text());
    glyph.BrushColor = NoGlyph;
    glyph.FillRect(box.Left, box.Top, box.Right, box.Bottom);
    field.DrawGlyph(cell, glyph);
    // Rows and columns cut to the image and the scratch, so the loop can run
    // on the rows' own pixels.
    const int top = std::max(box.Top, -BoardTop);
    const int bottom = std::min({box.Bottom, image.Height() - BoardTop, scratch.Height()});
    const int left = std::max(box.Left, -BoardLeft);
    const int right = std::min({box.Right, image.Width() - BoardLeft, scratch.Width()});
    for (int row = top; row < bottom; ++row) {
        const Color* glyphRow = scratch.Row(row);
        const Color* fieldRow = field.BoardBitmap.Row(row);
        Color* imageRow = image.Row(BoardTop + row) + BoardLeft;
        for (int column = left; column < right; ++column) {
            if (glyphRow[column] != NoGlyph) {
                imageRow[column] = fieldRow[column];
            }
        }
    }
}

PixelBox FocusOverlay::Draw(const FieldPicture& field, const TBoard& board, Bitmap& image) {
    drawn_ = {};
    if (!shown_ || !IsCell(cell_)) {
        return drawn_;
    }
    DrawFocusRingOverField(field, board, cell_, image, glyphs_);
    drawn_ = WindowBoxOf(CellPixelBox(board, cell_));
    return drawn_;
}

void FocusOverlay::FieldShown(const FieldPicture& field, const TBoard& board, Bitmap& image) {
    Draw(field, board, image);
}

RingBoxes FocusOverlay::Move(const FieldPicture& field, const TBoard& board, int32_t cell,
                             bool shown, Bitmap& image) {
    const PixelBox old = drawn_;
    if (!old.Empty()) {
        Canvas window(image);
        window.CopyRect(old.Left, old.Top, field.BoardBitmap, old.Left - BoardLeft,
                        old.Top - BoardTop, old.Right - old.Left, old.Bottom - old.Top);
    }
    cell_ = cell;
    shown_ = shown;
    return {old, Draw(field, board, image)};
}

}  // namespace zandvonk
