#pragma once

namespace zandvonk {

// A rectangle of pixels by the rectangle rule: x Left..Right-1, y Top..Bottom-1.
struct PixelBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const PixelBox&) const = default;
};

}  // namespace zandvonk
