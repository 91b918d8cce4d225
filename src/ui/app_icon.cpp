#include "ui/app_icon.h"

#include <algorithm>

#include "render/canvas.h"

namespace zandvonk {

namespace {
// A colour the mine never uses; it marks the pixels that become transparent.
constexpr Color Backdrop = Rgb(255, 0, 255);
}  // namespace

Bitmap DrawAppIcon(int size) {
    Bitmap bitmap(size, size, Backdrop);
    Canvas canvas(bitmap);
    // Laid out on a 16-pixel grid, scaled by whole pixels.
    const int s = std::max(1, size / 16);

    // Spikes first, so the ball covers their middle.
    canvas.PenColor = Rgb(0, 0, 0);
    canvas.MoveTo(1 * s, 8 * s);
    canvas.LineTo(15 * s, 8 * s);
    canvas.MoveTo(8 * s, 1 * s);
    canvas.LineTo(8 * s, 15 * s);
    canvas.MoveTo(3 * s, 3 * s);
    canvas.LineTo(13 * s, 13 * s);
    canvas.MoveTo(13 * s, 3 * s);
    canvas.LineTo(3 * s, 13 * s);

    canvas.BrushColor = Rgb(0, 0, 0);
    canvas.Ellipse(4 * s, 4 * s, 13 * s, 13 * s);

    // The glint, upper left of the centre.
    canvas.BrushColor = Rgb(255, 255, 255);
    canvas.FillRect(6 * s, 6 * s, 7 * s + (s > 1 ? 1 : 0), 7 * s + (s > 1 ? 1 : 0));
    return bitmap;
}

QImage AppIconImage(int size) {
    const Bitmap bitmap = DrawAppIcon(size);
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Color* row = bitmap.Row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            out[x] = row[x] == Backdrop ? qRgba(0, 0, 0, 0) : row[x];
        }
    }
    return image;
}

}  // namespace zandvonk
