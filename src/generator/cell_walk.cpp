// The walk around one seed. It starts at the midpoint towards the nearest
// site and goes counter-clockwise: from the current edge, the next vertex is
// the crossing with a later site's bisector nearest to the last vertex, among
// the sites less than pi further round. Parallel bisectors never cross and are
// passed over; on equal distances the earlier position wins. Every step moves
// to a later position, so a walk has at most 45 vertices.
#include <numbers>

#include "generator/board_generator.h"
#include "model/geometry.h"

namespace zandvonk {

namespace {

// Vertex and neighbour lists of one walk, filled from -3 upwards.
template <typename T>
using WalkList = RangeArray<T, -3, 42>;

// Below every position of the candidate order: no crossing found.
constexpr int NoCandidate = -4;

}  // namespace

void BoardGenerator::BuildCell(int c, double& shortest) {
    const auto& points = WorkBoard.Points;
    const TFieldPoint S = points[c];

    WalkList<TFieldPoint> vertices;
    WalkList<SiteIndex> neighbours;
    int vertexCount = 0;
    int neighbourCount = 0;

    // 1. Start at the midpoint towards the nearest site, on its bisector.
    int cur = -3;
    const SiteIndex N = CandidateOrder[-3];
    neighbours[-3 + neighbourCount++] = N;
    TFieldPoint M{(S.X + points[N].X) / 2, (S.Y + points[N].Y) / 2};
    TLineEq L = Bisector(S, points[N]);

    for (;;) {
        // 2. Sites from pi further round on cannot bound this edge ahead of M.
        const double limit = CandidateAngle[cur] + std::numbers::pi;
        int best = NoCandidate;
        double bestD = MinSearchStart;
        TFieldPoint B;
        for (int j = cur + 1; j <= 42; ++j) {
            if (CandidateAngle[j] >= limit) {
                break;
            }
            const TLineEq L2 = Bisector(S, points[CandidateOrder[j]]);
            TFieldPoint Q;
            if (IntersectLines(L, L2, Q)) {
                const double d = Distance(Q, M);
                if (d < bestD) {
                    bestD = d;
                    best = j;
                    B = Q;
                }
            }
        }

        // 3. No crossing ahead: the walk ends open.
        if (best == NoCandidate) {
            break;
        }

        // 4. The crossing is the next vertex; walk on along that site's bisector.
        vertices[-3 + vertexCount++] = B;
        neighbours[-3 + neighbourCount++] = CandidateOrder[best];
        cur = best;
        M = B;
        L = Bisector(S, points[CandidateOrder[best]]);

        // 5. Back at the nearest site: closed.
        if (best == 42) {
            break;
        }
    }

    // 6. The first entry is the nearest site again at the end of a closed walk.
    for (int k = 1; k < neighbourCount; ++k) {
        const SiteIndex g = neighbours[-3 + k];
        WorkBoard.Adjacent[c][g] = 1;
        WorkBoard.Adjacent[g][c] = 1;
    }

    // 7. Entries beyond the count are zeroed, so a board's image depends only
    // on its seeds and not on the attempts built before it.
    const int n = vertexCount;
    WorkBoard.VertexCounts[c] = n;
    for (int k = 0; k < n; ++k) {
        WorkBoard.Polygons[c][k] = vertices[-3 + k];
    }
    for (int k = n; k < MaxVertices; ++k) {
        WorkBoard.Polygons[c][k] = TFieldPoint{};
    }

    // 8. Includes the closing edge (n - 1, 0).
    shortest = MinSearchStart;
    for (int k = 1; k <= n; ++k) {
        const double d = Distance(WorkBoard.Polygons[c][k - 1], WorkBoard.Polygons[c][k % n]);
        if (d < shortest) {
            shortest = d;
        }
    }
}

}  // namespace zandvonk
