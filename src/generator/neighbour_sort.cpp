// The angle order of all other sites seen from one seed, starting at its
// nearest site. Angles come from arcsin with the pi - alpha flip for sites to
// the left, so they lie in -pi/2 .. 3pi/2 before the turn to start at the
// nearest site. Exact comparisons; the nearest site and equal angles both go
// to the lowest site index.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "generator/board_generator.h"
#include "generator/generator_limits.h"
#include "model/geometry.h"

namespace zandvonk {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * std::numbers::pi;

double AngleOf(TFieldPoint from, TFieldPoint to, double distance) {
    double alpha = distance > 0 ? std::asin((to.Y - from.Y) / distance) : 0.0;
    if (to.X < from.X) {
        alpha = Pi - alpha;
    }
    return alpha;
}

}  // namespace

void BoardGenerator::SortNeighbours(int c) {
    auto& points = WorkBoard.Points;

    // 1. The borders enter as mirror images of this seed.
    const TFieldPoint S = points[c];
    points[BorderRight] = {2.0 * FieldWidth - S.X, S.Y};
    points[BorderBottom] = {S.X, -S.Y};
    points[BorderLeft] = {-S.X, S.Y};
    points[BorderTop] = {S.X, 2.0 * FieldHeight - S.Y};

    // 2. Distances to every other site, and the nearest of them.
    SiteArray<double> D;
    SiteIndex N = c;
    double nearest = MinSearchStart;
    for (int i = FirstSite; i <= LastSite; ++i) {
        if (i == c) {
            continue;
        }
        D[i] = Distance(S, points[i]);
        if (D[i] < nearest) {
            nearest = D[i];
            N = i;
        }
    }

    // 3. and 4. Every angle, turned to start at the nearest site's.
    const double A0 = AngleOf(S, points[N], D[N]);
    SiteArray<double> a;
    for (int i = FirstSite; i <= LastSite; ++i) {
        if (i == c) {
            continue;
        }
        a[i] = AngleOf(S, points[i], D[i]);
        if (a[i] < A0) {
            a[i] = a[i] + TwoPi;
        }
    }

    // 5. The nearest site comes first.
    CandidateOrder[FirstSite] = N;
    CandidateAngle[FirstSite] = A0;

    // 6. The 44 other sites fill the positions between the two ends of the
    // order. A stable sort of them in index order keeps equal angles in index
    // order, the same order as a selection sort with a strict test.
    int position = FirstSite + 1;
    for (int i = FirstSite; i <= LastSite; ++i) {
        if (i != c && i != N) {
            CandidateOrder[position++] = i;
        }
    }
    assert(position == LastSite);
    std::stable_sort(CandidateOrder.items.begin() + 1, CandidateOrder.items.end() - 1,
                     [&a](SiteIndex l, SiteIndex r) { return a[l] < a[r]; });
    for (int p = FirstSite + 1; p < LastSite; ++p) {
        CandidateAngle[p] = a[CandidateOrder[p]];
    }

    // 7. The walk ends when it comes back here, one turn further round.
    CandidateOrder[LastSite] = N;
    CandidateAngle[LastSite] = A0 + TwoPi;
}

}  // namespace zandvonk
