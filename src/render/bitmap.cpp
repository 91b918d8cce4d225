#include "render/bitmap.h"

#include <algorithm>

namespace zandvonk {

// A negative size would make the row arithmetic meaningless; such a bitmap is
// simply empty and every drawing on it is dropped.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Color Bitmap::Pixel(int x, int y) const {
    if (!Contains(x, y)) {
        return 0;
    }
    return Row(y)[x];
}

}  // namespace zandvonk
