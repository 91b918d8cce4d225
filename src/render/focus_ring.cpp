#include "render/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "model/geometry.h"

namespace zandvonk {

PixelBox CellOutlineBox(const TBoard& board, int32_t Cell) {
    const int n = std::clamp(board.VertexCounts[Cell], 0, MaxVertices);
    PixelBox box{FieldWidth, FieldHeight, 0, 0};
    for (int i = 0; i < n; ++i) {
        const TFieldPoint V = board.Polygons[Cell][i];
        if (!std::isfinite(V.X) || !std::isfinite(V.Y)) {
            continue;
        }
        const Pixel p = BitmapPixelOf(V);
        box.Left = std::min(box.Left, p.X);
        box.Top = std::min(box.Top, p.Y);
        box.Right = std::max(box.Right, p.X + 1);
        box.Bottom = std::max(box.Bottom, p.Y + 1);
    }
    return box;
}

PixelBox CellPixelBox(const TBoard& board, int32_t Cell) {
    PixelBox box = CellOutlineBox(board, Cell);
    box.Left = std::max(box.Left, 0);
    box.Top = std::max(box.Top, 0);
    box.Right = std::min(box.Right, static_cast<int>(FieldWidth));
    box.Bottom = std::min(box.Bottom, static_cast<int>(FieldHeight));
    return box;
}

namespace {

// An edge's line as the signed distance from it, positive inside the cell:
// Along * x + Across * y + Offset, in field units.
struct EdgeDistance {
    double Along = 0;
    double Across = 0;
    double Offset = 0;
};

// How much wider than the ring the spans are taken, in field units: far
// above the rounding error of a row's distances, far below a pixel.
constexpr double SpanSlack = 0.01;

// The range of x, on a row where the edges' distances are a * x + k, in
// which every edge is at least `at` away: [Low, High], empty when Low > High.
struct Span {
    double Low = -MinSearchStart;
    double High = MinSearchStart;
};

Span SpanAtLeast(const RangeArray<EdgeDistance, 0, MaxVertices - 1>& edges, int n, double Y,
                 double at) {
    Span span;
    for (int i = 0; i < n; ++i) {
        const double a = edges[i].Along;
        const double k = edges[i].Across * Y + edges[i].Offset;
        if (a > 0) {
            span.Low = std::max(span.Low, (at - k) / a);
        } else if (a < 0) {
            span.High = std::min(span.High, (at - k) / a);
        } else if (!(k >= at)) {
            span.Low = MinSearchStart;  // the whole row is nearer than `at`, or not a number
        }
    }
    return span;
}

}  // namespace

void DrawFocusRing(const TBoard& board, int32_t Cell, Bitmap& target, Pixel origin) {
    const int n = std::clamp(board.VertexCounts[Cell], 0, MaxVertices);
    const TPolygon& V = board.Polygons[Cell];
    // The cell lies to the left of its counter-clockwise edges.
    RangeArray<EdgeDistance, 0, MaxVertices - 1> edges;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const TFieldPoint A = V[i];
        const TFieldPoint B = V[(i + 1) % n];
        const double length = Distance(A, B);
        if (!(length > 0)) {
            continue;  // merged vertices: no edge
        }
        const double along = -(B.Y - A.Y) / length;
        const double across = (B.X - A.X) / length;
        edges[used++] = {along, across, -(along * A.X + across * A.Y)};
    }

    const PixelBox box = CellPixelBox(board, Cell);
    for (int row = box.Top; row < box.Bottom; ++row) {
        const double Y = static_cast<double>(FieldHeight - row);
        // Only the pixels between the ring's outer and inner spans need the
        // exact test. The spans are taken a little wider than the ring, so
        // their own rounding can never skip a pixel of it.
        const Span outer = SpanAtLeast(edges, used, Y, FocusRingLight - SpanSlack);
        if (!(outer.Low <= outer.High)) {
            continue;
        }
        const Span inner = SpanAtLeast(edges, used, Y, FocusRingEnd + SpanSlack);
        // Clamped first, so a far-off span converts to int safely.
        const int first =
            std::max(box.Left, static_cast<int>(std::clamp(outer.Low, -1.0, 1e6)) - 1);
        const int last =
            std::min(box.Right - 1, static_cast<int>(std::clamp(outer.High, -1.0, 1e6)) + 1);
        for (int column = first; column <= last; ++column) {
            if (column > inner.Low && column < inner.High) {
                // Wholly inside the ring: on to the last column before the
                // span's end.
                column = static_cast<int>(std::ceil(std::min(inner.High, 1e6))) - 1;
                continue;
            }
            // The pixel's centre, and its distance inwards from the nearest
            // edge; any outside point is behind some edge.
            const double X = static_cast<double>(column);
            double inside = MinSearchStart;
            for (int i = 0; i < used; ++i) {
                inside =
                    std::min(inside, edges[i].Along * X + edges[i].Across * Y + edges[i].Offset);
            }
            if (!(inside >= FocusRingLight && inside < FocusRingEnd)) {
                continue;
            }
            const int x = origin.X + column;
            const int y = origin.Y + row;
            if (target.Contains(x, y)) {
                target.Row(y)[x] =
                    inside < FocusRingDark ? FocusRingLightColor : FocusRingDarkColor;
            }
        }
    }
}

}  // namespace zandvonk
