/*
 * Paints the focus ring onto the window image and remembers in drawn_ which box it covered, so a
 * later move can erase exactly that box from the board bitmap before painting the new ring.
 */
#include "render/focus_overlay.h"

#include "model/window_layout.h"
#include "render/canvas.h"
#include "render/focus_ring.h"

namespace zandvonk {

PixelBox WindowBoxOf(PixelBox box) {
    return {box.Left + BoardLeft, box.Top + BoardTop, box.Right + BoardLeft, box.Bottom + BoardTop};
}

PixelBox FocusOverlay::Draw(const TBoard& board, Bitmap& image) {
    // Cleared first, so a hidden ring or a cell outside 1..CellCount leaves nothing for the next
    // Move to restore.
    drawn_ = {};
    if (!shown_ || cell_ < 1 || cell_ > CellCount) {
        return drawn_;
    }
    DrawFocusRing(board, cell_, image, {BoardLeft, BoardTop});
    drawn_ = WindowBoxOf(CellPixelBox(board, cell_));
    return drawn_;
}

void FocusOverlay::FieldShown(const TBoard& board, Bitmap& image) {
    Draw(board, image);
}

RingBoxes FocusOverlay::Move(const FieldPicture& field, const TBoard& board, int32_t cell,
                             bool shown, Bitmap& image) {
    // Copied before Draw overwrites drawn_.
    const PixelBox old = drawn_;
    if (!old.Empty()) {
        Canvas window(image);
        window.CopyRect(old.Left, old.Top, field.BoardBitmap, old.Left - BoardLeft,
                        old.Top - BoardTop, old.Right - old.Left, old.Bottom - old.Top);
    }
    cell_ = cell;
    shown_ = shown;
    return {old, Draw(board, image)};
}

}  // namespace zandvonk
