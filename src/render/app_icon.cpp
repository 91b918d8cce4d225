#include "render/app_icon.h"

#include <algorithm>
#include <cmath>

#include "render/basic_colors.h"
#include "render/canvas.h"

namespace zandvonk {

namespace {

// Light enough to stand out on a dark panel.
constexpr Color Rim = Rgb(236, 236, 236);

int Scaled(int size, double fraction) {
    return static_cast<int>(std::lround(size * fraction));
}

// The mine's measures for one size, in whole pixels. The centre is the corner
// between pixels Half - 1 and Half, so every part is drawn symmetrically.
struct MineMeasures {
    explicit MineMeasures(int size)
        : Half(size / 2),
          Ball(Scaled(size, 0.30)),
          Spike(Scaled(size, 0.44)),
          Bar(std::max(1, Scaled(size, 0.04))),
          Reach(Scaled(size, 0.29)),
          Band(static_cast<int>(std::lround(Bar * std::sqrt(2.0) - 0.5))),
          RimWidth(std::max(1, Scaled(size, 1.0 / 32))) {}

    int Half;      // centre
    int Ball;      // radius of the ball
    int Spike;     // half length of the upright and level spikes
    int Bar;       // half thickness of those spikes
    int Reach;     // half extent of the slanting spikes along each axis
    int Band;      // a slanting spike is 2 Band + 1 diagonal lines
    int RimWidth;  // the light rim around it all
};

// The mine's outline grown by grow pixels, filled with colour.
void DrawMineShape(Canvas& canvas, const MineMeasures& m, int grow, Color colour) {
    canvas.PenColor = colour;
    canvas.BrushColor = colour;
    const int h = m.Half;

    // Upright and level spikes.
    const int end = m.Spike + grow;
    const int side = m.Bar + grow;
    canvas.FillRect(h - end, h - side, h + end, h + side);
    canvas.FillRect(h - side, h - end, h + side, h + end);

    // Slanting spikes: 45-degree lines side by side, each from one end pixel
    // to the pixel beyond the other (the line rule leaves the last one out).
    const int reach = m.Reach + grow;
    const int band = m.Band + grow;
    for (int k = -band; k <= band; ++k) {
        canvas.MoveTo(h - reach + k, h - reach);
        canvas.LineTo(h + reach + k, h + reach);
        canvas.MoveTo(h - 1 + reach - k, h - reach);
        canvas.LineTo(h - 1 - reach - k, h + reach);
    }

    const int ball = m.Ball + grow;
    canvas.Ellipse(h - ball, h - ball, h + ball, h + ball);
}

// Lighter rings towards the upper left make the ball round; small sizes have
// no room for them and keep a flat ball.
void ShadeBall(Canvas& canvas, const MineMeasures& m) {
    const int steps = std::max(0, (m.Ball - 4) / 3);
    for (int i = 1; i <= steps; ++i) {
        const int radius = m.Ball - (m.Ball * i) / (steps + 1);
        const int shift = (m.Ball - radius) / 2;
        const auto grey = static_cast<uint8_t>(14 * i * 6 / steps);
        canvas.PenColor = Rgb(grey, grey, grey);
        canvas.BrushColor = canvas.PenColor;
        const int cx = m.Half - shift;
        canvas.Ellipse(cx - radius, cx - radius, cx + radius, cx + radius);
    }
}

void DrawGlint(Canvas& canvas, const MineMeasures& m) {
    const int radius = std::max(1, Scaled(m.Ball, 0.2));
    const int centre = m.Half - Scaled(m.Ball, 0.42);
    canvas.PenColor = White;
    canvas.BrushColor = White;
    canvas.Ellipse(centre - radius, centre - radius, centre + radius, centre + radius);
}

}  // namespace

Bitmap DrawAppIcon(int size) {
    Bitmap bitmap(size, size, AppIconBackdrop);
    Canvas canvas(bitmap);
    const MineMeasures m(size);
    DrawMineShape(canvas, m, m.RimWidth, Rim);
    DrawMineShape(canvas, m, 0, Black);
    ShadeBall(canvas, m);
    DrawGlint(canvas, m);
    return bitmap;
}

}  // namespace zandvonk
