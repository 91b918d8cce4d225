#include "render/canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "render/ellipse_rows.h"
#include "render/line_pixels.h"

namespace zandvonk {

namespace {

PixelBox Surface(const Bitmap& bitmap) {
    return {0, 0, bitmap.Width(), bitmap.Height()};
}

// Fills x left..right (inclusive, already clipped) of row y.
void FillRow(Bitmap& bitmap, int y, int64_t left, int64_t right, Color c) {
    if (left > right) {
        return;
    }
    Color* row = bitmap.Row(y);
    std::fill(row + left, row + right + 1, c);
}

}  // namespace

void Canvas::FillRect(int L, int T, int R, int B) {
    const int64_t left = std::max<int64_t>(L, 0);
    const int64_t top = std::max<int64_t>(T, 0);
    const int64_t right = std::min<int64_t>(R, bitmap_.Width());
    const int64_t bottom = std::min<int64_t>(B, bitmap_.Height());
    for (int64_t y = top; y < bottom; ++y) {
        FillRow(bitmap_, static_cast<int>(y), left, right - 1, BrushColor);
    }
}

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y) {
    LinePixels line(penX_, penY_, x, y, Surface(bitmap_));
    int px = 0;
    int py = 0;
    while (line.Next(px, py)) {
        bitmap_.Row(py)[px] = PenColor;
    }
    penX_ = x;
    penY_ = y;
}

void Canvas::SetPixel(int x, int y, Color c) {
    if (bitmap_.Contains(x, y)) {
        bitmap_.Row(y)[x] = c;
    }
}

void Canvas::Ellipse(int L, int T, int R, int B) {
    const PixelBox box{L, T, R, B};
    const int64_t firstRow = std::max<int64_t>(T, 0);
    const int64_t lastRow = std::min<int64_t>(B, bitmap_.Height()) - 1;
    const int64_t lastColumn = int64_t{bitmap_.Width()} - 1;
    for (int64_t y = firstRow; y <= lastRow; ++y) {
        const EllipseSpan span = EllipseRow(box, y);
        if (span.Empty) {
            continue;
        }
        // Inside pixels are those whose four side neighbours are all in the
        // ellipse; the rest of the row is outline.
        const EllipseSpan above = EllipseRow(box, y - 1);
        const EllipseSpan below = EllipseRow(box, y + 1);
        const int row = static_cast<int>(y);
        FillRow(bitmap_, row, std::max<int64_t>(span.Left, 0), std::min(span.Right, lastColumn),
                PenColor);
        if (above.Empty || below.Empty) {
            continue;
        }
        const int64_t insideLeft = std::max({span.Left + 1, above.Left, below.Left});
        const int64_t insideRight = std::min({span.Right - 1, above.Right, below.Right});
        FillRow(bitmap_, row, std::max<int64_t>(insideLeft, 0), std::min(insideRight, lastColumn),
                BrushColor);
    }
}

void Canvas::FloodFill(int x, int y, Color surface) {
    // Pixels are recoloured as they enter the work list, so the colour test
    // doubles as the visited mark; with a brush of the surface colour there is
    // nothing to change and the test would never end the walk.
    if (!bitmap_.Contains(x, y) || bitmap_.Pixel(x, y) != surface || BrushColor == surface) {
        return;
    }
    const int width = bitmap_.Width();
    const int height = bitmap_.Height();
    Color* pixels = bitmap_.Data();
    std::vector<int64_t> work;
    auto visit = [&](int64_t index) {
        if (pixels[index] == surface) {
            pixels[index] = BrushColor;
            work.push_back(index);
        }
    };
    visit(int64_t{y} * width + x);
    while (!work.empty()) {
        const int64_t index = work.back();
        work.pop_back();
        const int64_t px = index % width;
        const int64_t py = index / width;
        if (px > 0) {
            visit(index - 1);
        }
        if (px + 1 < width) {
            visit(index + 1);
        }
        if (py > 0) {
            visit(index - width);
        }
        if (py + 1 < height) {
            visit(index + width);
        }
    }
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
    if (text_ != nullptr) {
        text_->TextOut(bitmap_, x, y, utf8, Font, BrushColor);
    }
}

int Canvas::TextWidth(std::string_view utf8) const {
    return text_ != nullptr ? text_->TextWidth(utf8, Font) : 0;
}

void Canvas::CopyRect(int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h) {
    // Cut the rectangle to the part that lies inside both bitmaps, keeping
    // source and destination pixels paired one to one.
    int64_t srcX = sx;
    int64_t srcY = sy;
    int64_t dstX = dx;
    int64_t dstY = dy;
    int64_t width = w;
    int64_t height = h;
    auto cutLow = [&](int64_t& a, int64_t& b, int64_t& size) {
        const int64_t shift = std::max<int64_t>({0, -a, -b});
        a += shift;
        b += shift;
        size -= shift;
    };
    cutLow(srcX, dstX, width);
    cutLow(srcY, dstY, height);
    width = std::min({width, int64_t{src.Width()} - srcX, int64_t{bitmap_.Width()} - dstX});
    height = std::min({height, int64_t{src.Height()} - srcY, int64_t{bitmap_.Height()} - dstY});
    if (width <= 0 || height <= 0) {
        return;
    }
    // Copying within one bitmap: walk the rows so that no source row is
    // overwritten before it is read; memmove covers overlap within a row.
    const bool upwards = &src == &bitmap_ && dstY > srcY;
    for (int64_t r = 0; r < height; ++r) {
        const int64_t row = upwards ? height - 1 - r : r;
        const Color* from = src.Row(static_cast<int>(srcY + row)) + srcX;
        Color* to = bitmap_.Row(static_cast<int>(dstY + row)) + dstX;
        std::memmove(to, from, static_cast<std::size_t>(width) * sizeof(Color));
    }
}

}  // namespace zandvonk
