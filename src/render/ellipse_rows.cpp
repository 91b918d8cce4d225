#include "render/ellipse_rows.h"

#include <algorithm>
#include <cmath>

#include "render/wide_int.h"

namespace zandvonk {

namespace {

// Boxes up to this size are tested pixel by pixel in exact integers; larger
// ones (drawn only by mistake) use the floating-point estimate alone.
constexpr int64_t ExactLimit = int64_t{1} << 24;

// With w, h the box size and u = 2x + 1 - (L + R), v = 2y + 1 - (T + B) the
// doubled offsets of the pixel centre from the box centre, the centre is
// inside when (u/w)^2 + (v/h)^2 <= 1.
bool Inside(int64_t u, int64_t v, int64_t w, int64_t h) {
    return Wide{u} * u * h * h + Wide{v} * v * w * w <= Wide{w} * w * h * h;
}

}  // namespace

EllipseSpan EllipseRow(const PixelBox& box, int64_t y) {
    EllipseSpan span;
    if (box.Empty() || y < box.Top || y >= box.Bottom) {
        return span;
    }
    const int64_t w = int64_t{box.Right} - box.Left;
    const int64_t h = int64_t{box.Bottom} - box.Top;
    const int64_t sumX = int64_t{box.Left} + box.Right;
    const int64_t v = 2 * y + 1 - (int64_t{box.Top} + box.Bottom);
    const double rv = static_cast<double>(v) / static_cast<double>(h);
    const double room = 1.0 - rv * rv;
    if (room < 0.0) {
        return span;
    }
    // The largest u with |u| <= w * sqrt(room) and u of the parity of sumX + 1.
    const double reach = static_cast<double>(w) * std::sqrt(room);
    int64_t right =
        static_cast<int64_t>(std::floor((reach + static_cast<double>(sumX) - 1.0) / 2.0));
    right = std::min(right, int64_t{box.Right} - 1);
    if (w <= ExactLimit && h <= ExactLimit) {
        auto u = [&](int64_t x) { return 2 * x + 1 - sumX; };
        while (right + 1 < box.Right && Inside(u(right + 1), v, w, h)) {
            ++right;
        }
        while (2 * right + 1 >= sumX && !Inside(u(right), v, w, h)) {
            --right;
        }
    }
    // Mirror image of the right end about the box centre.
    const int64_t left = sumX - 1 - right;
    if (left > right) {
        return span;
    }
    span.Empty = false;
    span.Left = left;
    span.Right = right;
    return span;
}

}  // namespace zandvonk
