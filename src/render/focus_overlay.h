#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/pixel_box.h"
#include "model/window_layout.h"
#include "render/bitmap.h"
#include "render/field_picture.h"

namespace zandvonk {

// The window-image boxes a move of the ring changed: the old ring's, put
// back, and the new one's, drawn; either may be empty.
struct RingBoxes {
    PixelBox Removed;
    PixelBox Drawn;
};

// Draws the ring of cell (1..CellCount) into image, the window image that
// shows field's board bitmap at the board's origin, and leaves every pixel
// of the cell's number or icon as the field shows it: a glyph near the
// cell's edge reaches into the ring's band. scratch is field-sized; the
// glyph is drawn on it to find its pixels, over what it held before.
// Changes only pixels within the cell's window box (WindowBoxOf(CellPixelBox)).
void DrawFocusRingOverField(const FieldPicture& field, const TBoard& board, int32_t cell,
                            Bitmap& image, Bitmap& scratch);

// The focus ring over the field in the window image. The board bitmap keeps
// the designed picture untouched; the ring goes only onto the window image,
// so taking it away is copying its box back from the board bitmap, and
// moving it costs the two cells' boxes, not a redraw of the field.
class FocusOverlay {
public:
    // The field has just been shown whole (FieldPicture::DrawBoard): the old
    // ring is gone with it, and the ring is drawn again where it stands.
    void FieldShown(const FieldPicture& field, const TBoard& board, Bitmap& image);

    // The focus moved to cell, or the ring appeared or went: the old ring's
    // pixels come back from the field's board bitmap, and the new ring is
    // drawn when shown. Returns the two boxes that changed; nothing else of
    // the image did.
    RingBoxes Move(const FieldPicture& field, const TBoard& board, int32_t cell, bool shown,
                   Bitmap& image);

    int32_t Cell() const { return cell_; }
    bool Shown() const { return shown_; }

private:
    PixelBox Draw(const FieldPicture& field, const TBoard& board, Bitmap& image);

    int32_t cell_ = 0;
    bool shown_ = false;
    PixelBox drawn_{};  // window-image pixels the ring covers now; empty: none
    Bitmap glyphs_{FieldWidth, FieldHeight};  // DrawFocusRingOverField's scratch
};

// The window-image box of a board-bitmap box.
PixelBox WindowBoxOf(PixelBox box);

}  // namespace zandvonk
