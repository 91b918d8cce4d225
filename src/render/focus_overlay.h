#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/pixel_box.h"
#include "render/bitmap.h"
#include "render/field_picture.h"

namespace zandvonk {

// The focus ring over the field in the window image. The board bitmap keeps
// the designed picture untouched; the ring goes only onto the window image,
// so taking it away is copying its box back from the board bitmap, and
// moving it costs the two cells' boxes, not a redraw of the field.
class FocusOverlay {
public:
    // The field has just been shown whole (FieldPicture::DrawBoard): the old
    // ring is gone with it, and the ring is drawn again where it stands.
    void FieldShown(const TBoard& board, Bitmap& image);

    // The focus moved to cell, or the ring appeared or went: the old ring's
    // pixels come back from the field's board bitmap, and the new ring is
    // drawn when shown. Returns the window-image box that changed (the
    // old and the new ring's together).
    PixelBox Move(const FieldPicture& field, const TBoard& board, int32_t cell, bool shown,
                  Bitmap& image);

    int32_t Cell() const { return cell_; }
    bool Shown() const { return shown_; }

private:
    PixelBox Draw(const TBoard& board, Bitmap& image);

    int32_t cell_ = 0;
    bool shown_ = false;
    PixelBox drawn_{};  // window-image pixels the ring covers now; empty: none
};

// The window-image box of a board-bitmap box.
PixelBox WindowBoxOf(PixelBox box);

// The smallest box holding both; an empty box adds nothing.
PixelBox BoxUnion(PixelBox a, PixelBox b);

}  // namespace zandvonk
