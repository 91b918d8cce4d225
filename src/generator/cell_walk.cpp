// The walk around one seed. It starts at the midpoint towards the nearest
// site and goes counter-clockwise: from the current edge, the next vertex is
// the crossing with a later site's bisector nearest to the last vertex, among
// the sites less than pi further round. Parallel bisectors never cross and are
// passed over; on equal distances the earlier position wins. Every step moves
// to a later position, so a walk has at most 45 vertices.
#include <algorithm>
#include <numbers>

#include "generator/board_generator.h"
#include "model/geometry.h"

namespace zandvonk {

namespace {

// A vertex or neighbour list of one walk: indexed like the candidate order,
// FirstSite..LastSite, and filled from FirstSite upwards. A walk never has
// more entries than the candidate order has positions.
template <typename T>
struct WalkList {
    SiteArray<T> entries;
    int end = FirstSite;  // one past the last entry appended

    void Append(const T& entry) { entries[end++] = entry; }
    int Count() const { return end - FirstSite; }
};

// Below every position of the candidate order: no crossing found.
constexpr int NoCandidate = FirstSite - 1;

}  // namespace

void BoardGenerator::BuildCell(int c, double& shortest) {
    const auto& points = WorkBoard.Points;
    const TFieldPoint S = points[c];

    WalkList<TFieldPoint> vertices;
    WalkList<SiteIndex> neighbours;

    // 1. Start at the midpoint towards the nearest site, on its bisector.
    // The candidate order holds it at its first position and again at its last.
    int cur = FirstSite;
    const SiteIndex N = CandidateOrder[FirstSite];
    neighbours.Append(N);
    TFieldPoint M{(S.X + points[N].X) / 2, (S.Y + points[N].Y) / 2};
    TLineEq L = Bisector(S, points[N]);

    for (;;) {
        // 2. Sites from pi further round on cannot bound this edge ahead of M.
        const double limit = CandidateAngle[cur] + std::numbers::pi;
        int best = NoCandidate;
        double bestD = MinSearchStart;
        TFieldPoint B;
        for (int j = cur + 1; j <= LastSite; ++j) {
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
        vertices.Append(B);
        neighbours.Append(CandidateOrder[best]);
        cur = best;
        M = B;
        L = Bisector(S, points[CandidateOrder[best]]);

        // 5. Back at the nearest site: closed.
        if (best == LastSite) {
            break;
        }
    }

    // 6. Every entry but the first: a closed walk appends the nearest site
    // again as its last.
    for (int k = FirstSite + 1; k < neighbours.end; ++k) {
        const SiteIndex g = neighbours.entries[k];
        WorkBoard.Adjacent[c][g] = 1;
        WorkBoard.Adjacent[g][c] = 1;
    }

    // 7. Entries beyond the count are zeroed, so a board's image depends only
    // on its seeds and not on the attempts built before it.
    const int n = vertices.Count();
    WorkBoard.VertexCounts[c] = n;
    TPolygon& polygon = WorkBoard.Polygons[c];
    const auto filled = std::copy_n(vertices.entries.items.begin(), n, polygon.items.begin());
    std::fill(filled, polygon.items.end(), TFieldPoint{});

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
