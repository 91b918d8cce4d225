#include <algorithm>

#include "model/geometry.h"
#include "render/drawing_geometry.h"
#include "render/field_picture.h"

namespace zandvonk {

// The light falls from the upper left. The cells run counter-clockwise, so
// the outside of an edge lies on its right; the tests go by the direction of
// travel and the steepness of the edge, in this order.
Color EdgeShade(TFieldPoint A, TFieldPoint B) {
    const double dx = B.X - A.X;
    const double dy = B.Y - A.Y;
    if (B.Y == A.Y) {  // horizontal
        return dx >= 0 ? Black : White;
    }
    if (B.Y < A.Y) {  // falling
        if (dx <= 0) {
            return White;
        }
        if ((A.Y - B.Y) / dx > SteepRatio) {
            return White;
        }
        if (dx / (A.Y - B.Y) > SteepRatio) {
            return Black;
        }
        return field_color::ShadeDark;
    }
    // rising, or a NaN coordinate, which any shade will do for
    if (dx >= 0) {
        return Black;
    }
    if (dy / (A.X - B.X) > SteepRatio) {
        return Black;
    }
    if ((A.X - B.X) / dy > SteepRatio) {
        return White;
    }
    return field_color::ShadeLight;
}

void FieldPicture::DrawBevel(const TBoard& board, int32_t Cell, bool InRed) {
    const int n = std::clamp(board.VertexCounts[Cell], 0, MaxVertices);
    const TPolygon& V = board.Polygons[Cell];
    const TFieldPoint G = board.Points[Cell];
    auto edgeStart = [&](int k) { return V[k - 1]; };
    auto edgeEnd = [&](int k) { return V[k % n]; };

    // 1. Shade of every edge k = 1..n, edge n closing from V(n-1) to V0.
    RangeArray<Color, 1, MaxVertices> shade;
    for (int k = 1; k <= n; ++k) {
        shade[k] = EdgeShade(edgeStart(k), edgeEnd(k));
    }

    // 2. Two rings, the first drawn completely before the second is computed.
    RangeArray<TFieldPoint, 1, MaxVertices> moved;  // the foot point moved inwards
    RangeArray<TLineEq, 1, MaxVertices> inner;      // the edge's line moved inwards
    RangeArray<TFieldPoint, 1, MaxVertices> corner;
    const double insets[2] = {BevelStep, BevelStep + BevelStep};
    for (const double d : insets) {
        // 2.1 Every edge's line, moved d towards the seed along the
        // perpendicular through the seed.
        for (int k = 1; k <= n; ++k) {
            const TLineEq L = LineThrough(edgeStart(k), edgeEnd(k));
            const TLineEq M = PerpendicularThrough(L, G);
            TFieldPoint F = edgeStart(k);
            IntersectLines(L, M, F);
            const double D = Distance(G, F);
            moved[k] = {(d * G.X + (D - d) * F.X) / D, (d * G.Y + (D - d) * F.Y) / D};
            inner[k] = ParallelThrough(L, moved[k]);
        }
        // 2.2 The inner corner at the end of edge k. Two edges on parallel
        // lines have no corner; the moved foot point of the edge stands in.
        for (int k = 1; k <= n; ++k) {
            corner[k] = moved[k];
            IntersectLines(inner[k], inner[k % n + 1], corner[k]);
        }
        // 2.3 Each ring segment in the direction of its edge, from the corner
        // before it (W0 being Wn).
        for (int k = 1; k <= n; ++k) {
            BoardCanvas.PenColor = InRed ? Red : shade[k];
            DrawFieldSegment({corner[k == 1 ? n : k - 1], corner[k]});
        }
    }
}

}  // namespace zandvonk
