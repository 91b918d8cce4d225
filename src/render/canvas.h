#pragma once

#include <string_view>

#include "render/bitmap.h"
#include "render/text_source.h"

namespace zandvonk {

// The drawing state (pen, brush, font) and the operations on one bitmap.
// Contracts shared by every operation:
//  - pixels outside the bitmap are dropped; no coordinate, however large,
//    reads or writes outside the buffer;
//  - line rule: LineTo colours the current position and every pixel on the
//    way to (x, y) but not (x, y) itself, which becomes the current position;
//    a line from a pixel to itself sets nothing;
//  - rectangle rule: FillRect(L, T, R, B) covers x L..R-1 and y T..B-1.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap, const TextSource* text = nullptr)
        : bitmap_(bitmap), text_(text) {}

    Color PenColor = Rgb(0, 0, 0);
    Color BrushColor = Rgb(255, 255, 255);
    FontSpec Font;

    Bitmap& Target() { return bitmap_; }

    void FillRect(int L, int T, int R, int B);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void SetPixel(int x, int y, Color c);
    // A one-pixel outline in the pen colour inside the box (L,T)-(R,B) (rectangle
    // rule), the inside filled with the brush.
    void Ellipse(int L, int T, int R, int B);
    // Replaces the 4-connected region of colour surface that holds (x, y) by
    // the brush; does nothing when (x, y) has another colour or lies outside.
    void FloodFill(int x, int y, Color surface);
    // Text with its top-left at (x, y), font colour on an opaque brush background.
    void TextOut(int x, int y, std::string_view utf8);
    int TextWidth(std::string_view utf8) const;
    // Copies src's rectangle (sx, sy, w, h) one to one to (dx, dy).
    void CopyRect(int dx, int dy, const Bitmap& src, int sx, int sy, int w, int h);

private:
    Bitmap& bitmap_;
    const TextSource* text_;
    int penX_ = 0;
    int penY_ = 0;
};

// One line from (x0, y0) to (x1, y1) in the pen colour, by the line rule:
// the end pixel is left out. The current position ends at (x1, y1).
inline void Line(Canvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

}  // namespace zandvonk
