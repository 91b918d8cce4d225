#include <algorithm>

#include "model/geometry.h"
#include "render/drawing_geometry.h"

namespace zandvonk {

// Halfway between the seed and the perimeter centroid keeps the label away
// from the cell's edges even in long thin cells, where the seed may sit close
// to one side. A board from the store file may carry any vertex count; it is
// clamped to the polygon's size, and a cell with no perimeter gets a label
// point of NaN, which the drawing drops.
void ComputeLabelPoints(const TBoard& board, CellArray<TFieldPoint>& LabelPoints) {
    for (int c = 1; c <= CellCount; ++c) {
        const int n = std::clamp(board.VertexCounts[c], 0, MaxVertices);
        const TPolygon& V = board.Polygons[c];
        const TFieldPoint G = board.Points[c];

        // 1.-2. Length-weighted sum of the edge midpoints, closing back to V0.
        TFieldPoint S{0, 0};
        double T = 0;
        for (int i = 0; i < n; ++i) {
            const TFieldPoint A = V[i];
            const TFieldPoint B = V[(i + 1) % n];
            const double len = Distance(A, B);
            const TFieldPoint ends = AddPoints(A, B);
            S = AddPoints(S, {len * ends.X / 2, len * ends.Y / 2});
            T += len;
        }

        // 3. Halfway between that centroid and the seed.
        LabelPoints[c] = {(S.X / T + G.X) / 2, (S.Y / T + G.Y) / 2};
    }
}

}  // namespace zandvonk
