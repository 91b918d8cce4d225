// Adjacent cells compute their shared corners each on their own, so the
// copies differ in the last bits. Copies closer than 2.0 on both axes are
// moved to their midpoint, pair by pair, each test on the coordinates as they
// are at that moment. A border corner ends up identical in both cells; an
// inner corner of three cells ends up close but not necessarily identical.
#include <cmath>

#include "generator/vertex_merge.h"

#include "generator/board_generator.h"
#include "generator/generator_limits.h"

namespace zandvonk {

void BoardGenerator::MergeVertices() {
    zandvonk::MergeVertices(WorkBoard);
}

void MergeVertices(TBoard& board) {
    auto& polygons = board.Polygons;
    for (int i = 1; i <= CellCount; ++i) {
        for (int j = 1; j <= CellCount; ++j) {
            if (board.Adjacent[i][j] != 1) {
                continue;
            }
            for (int k = 0; k < board.VertexCounts[i]; ++k) {
                for (int l = 0; l < board.VertexCounts[j]; ++l) {
                    TFieldPoint& P = polygons[i][k];
                    TFieldPoint& Q = polygons[j][l];
                    if (std::fabs(P.X - Q.X) < MergeTolerance &&
                        std::fabs(P.Y - Q.Y) < MergeTolerance) {
                        const TFieldPoint mid{(P.X + Q.X) / 2, (P.Y + Q.Y) / 2};
                        P = mid;
                        Q = mid;
                    }
                }
            }
        }
    }
}

}  // namespace zandvonk
