#include "render/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "model/geometry.h"

namespace zandvonk {

PixelBox CellPixelBox(const TBoard& board, int32_t Cell) {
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
    box.Left = std::max(box.Left, 0);
    box.Top = std::max(box.Top, 0);
    box.Right = std::min(box.Right, static_cast<int>(FieldWidth));
    box.Bottom = std::min(box.Bottom, static_cast<int>(FieldHeight));
    return box;
}

void DrawFocusRing(const TBoard& board, int32_t Cell, Bitmap& target, Pixel origin) {
    const int n = std::clamp(board.VertexCounts[Cell], 0, MaxVertices);
    const TPolygon& V = board.Polygons[Cell];
    const PixelBox box = CellPixelBox(board, Cell);
    for (int row = box.Top; row < box.Bottom; ++row) {
        for (int column = box.Left; column < box.Right; ++column) {
            // The pixel's centre in field coordinates, and its distance
            // inwards from the nearest edge: the cell lies to the left of its
            // counter-clockwise edges. Any outside point is behind some edge.
            const TFieldPoint P{static_cast<double>(column),
                                static_cast<double>(FieldHeight - row)};
            double inside = MinSearchStart;
            for (int i = 0; i < n; ++i) {
                const TFieldPoint A = V[i];
                const TFieldPoint B = V[(i + 1) % n];
                const double length = Distance(A, B);
                if (!(length > 0)) {
                    continue;  // merged vertices: no edge
                }
                const double cross = (B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X);
                inside = std::min(inside, cross / length);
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
