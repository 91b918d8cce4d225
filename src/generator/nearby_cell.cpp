// The walk around one seed over the sites near it. It yields the cell of
// SortNeighbours and BuildCell over all 45 other sites bit for bit: the same
// vertices, neighbours and shortest edge. Each part of the walk says next to
// its code why it gives the full walk's answer; what holds throughout:
//
// Same operations. Distances, bisectors, crossings, angles and edge lengths
// are the expressions of Distance, Bisector, IntersectLines and
// SortNeighbours with the same operands in the same order, and the build
// allows no fused multiply-add, so every value has the same bits. A bisector
// depends only on its two points, so it is computed once per cell.
//
// Widening. A step that cannot be proven, or finds no next vertex while sites
// are left out, takes in the sites of a wider circle and is taken again. The
// steps before it stand: each was proven against every site then left out,
// so each is a step of the full walk whatever comes in. With all sites in
// there is nothing left to check. An edge between two proven vertices is an
// edge of the full walk's cell, so a short one may end the walk early.
#include "generator/nearby_cell.h"

#include <algorithm>
#include <cmath>

#include "generator/generator_limits.h"
#include "model/constants.h"
#include "model/geometry.h"

namespace zandvonk {

namespace {

// The first circle of kept sites, and how a step that cannot be proven
// widens it: to twice the reach it needs plus some slack, at least by a
// quarter, and to all sites from AllSitesRadius on.
constexpr double FirstRadius = 150.0;
constexpr double WidenSlack = 8.0;
constexpr double WidenGrowth = 1.25;
constexpr double AllSitesRadius = 400.0;
constexpr double ReachMargin = 1e-6;

// Squares of two distances this close (relative) may round to one distance.
constexpr double NearTie = 1e-15;

// Below every squared distance and the first kept square: a site that is
// kept from the start, or the seed itself.
constexpr double AlreadyKept = -2.0;

// Beyond every other round: the nearest site again, closing the walk.
constexpr double ClosingRound = 4.0;
constexpr double BeyondClosing = 5.0;

// Beyond every distance and every square of one on the field: where the
// searches for a nearest start, and the radius that takes in all sites.
constexpr double Unbounded = MinSearchStart;

inline double CrossOf(TFieldPoint a, TFieldPoint b) {
    return a.X * b.Y - a.Y * b.X;
}

inline double DotOf(TFieldPoint a, TFieldPoint b) {
    return a.X * b.X + a.Y * b.Y;
}

// How far round from direction `from` the direction `to` lies, as a number
// in 0..4 that grows with the angle, from the exact dot and cross products
// of the two whole-number vectors: u = x / (|x| + |y|) falls from 1 to -1
// over the first half-turn and rises again over the second, by at least
// half as much as the angle. Whole-number vectors this short differ in
// direction by at least 5.6e-7, far beyond the rounding of these few
// operations, so different directions get different numbers in the right
// order; vectors in one direction get exactly the same number.
//
// The opposite direction -to comes from the same division with the same
// bits as on its own: its dot and cross products are exactly -x and -y, so
// its u is exactly -u, and 1 - u is 1 + (-u).
struct Rounds {
    double Round = 0.0;
    double Opposite = 0.0;  // of -to
};

inline Rounds RoundsFrom(TFieldPoint from, TFieldPoint to) {
    const double x = DotOf(from, to);
    const double y = CrossOf(from, to);
    const double u = x / (std::fabs(x) + std::fabs(y));
    // -0.0 counts as the first half.
    const double half = static_cast<double>(2 * static_cast<int>(y < 0) - 1);
    const double oppositeHalf = static_cast<double>(2 * static_cast<int>(y > 0) - 1);
    return {2 + half * (1 + u), 2 + oppositeHalf * (1 - u)};
}

// Below this round, and above the site's own, lie the sites less than a
// half-turn further round from it: those with a positive cross product. The
// round of the opposite direction is the one a site in that direction gets,
// and rounds are exact between directions, so a site lies below it exactly
// when it lies less than a half-turn round, and one in that very direction
// gets the same round and is left out. When the half-turn reaches past the
// nearest site's direction (the opposite round lies below the site's own),
// every later site is less than a half-turn round, the closing one too,
// unless the opposite direction is the nearest site's own (round 0): then
// the closing one lies exactly a half-turn round.
inline double HalfTurnLimit(Rounds rounds) {
    if (rounds.Opposite > rounds.Round) {
        return rounds.Opposite;
    }
    return rounds.Opposite == 0 ? ClosingRound : BeyondClosing;
}

}  // namespace

void NearbyWalk::SetSeeds(const SiteArray<TFieldPoint>& points) {
    for (int i = 1; i <= CellCount; ++i) {
        siteX_[i] = points[i].X;
        siteY_[i] = points[i].Y;
    }
}

void NearbyWalk::BuildCell(int c, CellOutline& cell) {
    WalkAround(c, false, cell);
}

bool NearbyWalk::HasShortEdge(int c, CellOutline& cell) {
    return WalkAround(c, true, cell);
}

// BuildCell's steps over the kept sites, widening the circle whenever a step
// cannot be proven and taking that step again. With stopAtShortEdge, true
// when the cell has an edge of MinEdgeLength or less, and steps 8 and 9 are
// left out.
bool NearbyWalk::WalkAround(int c, bool stopAtShortEdge, CellOutline& cell) {
    FindSites(c);
    cell.Widenings = 0;
    const TFieldPoint S = seed_;
    const TFieldPoint PN = Site(nearest_);
    int n = 0;

    // 1. Start at the midpoint towards the nearest site, on its bisector.
    int cur = Start;
    TFieldPoint M{(S.X + PN.X) / 2, (S.Y + PN.Y) / 2};
    double reachM = Distance(M, S);

    for (;;) {
        // 2. The nearest crossing of the current edge with a candidate's bisector.
        const Crossing next = NearestCrossing(cur, M);

        // 3. Without a next vertex the walk ends, unless sites were left out.
        if (next.Site < 0) {
            if (leftOut_) {
                WidenTo(2 * keptRadius_);
                ++cell.Widenings;
                continue;
            }
            break;
        }

        // 4. The step stands if no left-out site could have been nearer.
        const double reachB = Distance(next.B, S);
        if (leftOut_) {
            const double reach = ReachToProve(cur, M, reachM, next, reachB);
            if (!(reach + ReachMargin < halfLeftOut_)) {
                WidenTo(2 * (reach + ReachMargin) + WidenSlack);
                ++cell.Widenings;
                continue;
            }
        }

        // 5. The crossing is the next vertex; walk on along that site's bisector.
        cell.Polygon[n] = next.B;
        cell.Neighbours[n] = keptSite_[next.Site];
        ++n;
        cell.VertexCount = n;
        if (stopAtShortEdge && n >= 2 &&
            Distance(cell.Polygon[n - 2], cell.Polygon[n - 1]) <= MinEdgeLength) {
            return true;
        }
        cur = next.Site;
        M = next.B;
        reachM = reachB;

        // 6. Back at the nearest site: closed.
        if (next.Site == Closing) {
            break;
        }
    }
    cell.AllSites = !leftOut_;

    // 7. Every other edge was measured on the way, as step 8 measures it.
    if (stopAtShortEdge) {
        return n > 0 && Distance(cell.Polygon[n - 1], cell.Polygon[0]) <= MinEdgeLength;
    }

    // 8. Zeros beyond the count, as BuildCell leaves them.
    for (int k = n; k < MaxVertices; ++k) {
        cell.Polygon[k] = TFieldPoint{};
    }

    // 9. The shortest edge, the closing edge (n - 1, 0) included.
    cell.Shortest = Unbounded;
    for (int k = 1; k <= n; ++k) {
        const double d = Distance(cell.Polygon[k - 1], cell.Polygon[k % n]);
        if (d < cell.Shortest) {
            cell.Shortest = d;
        }
    }
    return false;
}

// Same candidates at every step, without sorting. The full walk orders the
// sites by their computed angle (ties by index) and, at a step, looks at the
// later positions whose angle is below the current one's plus pi. Two
// whole-number directions this short differ by at least 5.6e-7, while a
// computed angle is within 1e-12 of the true one (near +-pi/2 the angle from
// the vertical is at least 1/1335, which bounds how asin enlarges the
// rounding of its argument; exactly vertical gives exactly +-1). So for sites
// in different directions the computed angles order them as the true ones
// do, and a site lies below the limit exactly when it is less than a
// half-turn further round: when the cross product of the two directions is
// positive. A site in the current direction or the opposite one has a
// parallel bisector (equal slopes from proportional whole numbers, or both
// vertical), which IntersectLines passes over. So a step's candidates are
// the kept sites after the current one in the order (RoundsFrom, exact
// between directions) with a positive cross product, which are those below
// the current one's HalfTurnLimit, and a tie in distance goes to the one
// earlier in the order.
//
// Sites in one direction need no order among themselves, nor the turn of
// SortNeighbours' step 4 for those in the nearest site's direction: of two
// sites in one direction the farther one's bisector is parallel to the
// nearer one's and at least 0.5 beyond it, the nearer one is kept whenever
// the farther one is (or is the nearest site, closing the walk) and is a
// candidate at the same steps, and its crossing lies nearer to M by far more
// than any rounding. So the farther one is never taken and never ties.
//
// Same choice on squared distances. sqrt is correctly rounded and monotonic,
// so a square smaller by more than NearTie (relative) has the smaller
// distance and a larger one the larger; only in between are the distances
// themselves compared, as the full walk compares them.
// Inlined into WalkAround, as is ReachToProve: once a step each.
[[gnu::always_inline]] inline NearbyWalk::Crossing NearbyWalk::NearestCrossing(
    int cur, TFieldPoint M) const {
    const TLineEq L = line_[cur];
    const double curRound = round_[cur];
    const double limit = limit_[cur];

    // Branch-free for speed, in the walk's hottest loop: every kept site is
    // written and the count advances only over the candidates, since the two
    // comparisons go either way with no pattern a branch predictor could learn.
    IndexArray<int, MaxKept> candidates;
    int count = 0;
    for (int k = 1; k < kept_; ++k) {
        const double round = round_[k];
        candidates[count] = k;
        count += static_cast<int>(round > curRound) & static_cast<int>(round < limit);
    }

    Crossing best;
    double bestSquared = Unbounded;
    for (int m = 0; m < count; ++m) {
        const int k = candidates[m];
        TFieldPoint Q;
        if (!IntersectLines(L, line_[k], Q)) {
            continue;
        }
        const double dx = Q.X - M.X;
        const double dy = Q.Y - M.Y;
        const double squared = dx * dx + dy * dy;
        if (squared < bestSquared * (1 - NearTie)) {
            bestSquared = squared;
            best.Site = k;
            best.B = Q;
        } else if (squared <= bestSquared * (1 + NearTie)) {
            const double d = std::sqrt(squared);
            const double bestD = std::sqrt(bestSquared);
            if (d < bestD || (d == bestD && Before(k, best.Site))) {
                bestSquared = squared;
                best.Site = k;
                best.B = Q;
            }
        }
    }
    best.Distance = std::sqrt(bestSquared);
    return best;
}

// A left-out site s would not be taken. If the current vertex M is closer to
// the seed S than D(s)/2, it lies inside the half-plane of s, and if s is a
// candidate (less than a half-turn further round) the walk's line leaves
// that half-plane ahead of M, at a point at least D(s)/2 from S. When the
// chosen vertex B lies ahead of M and both are within D(s)/2 of S, so is
// everything between them, so that crossing lies beyond B: farther from M
// than bestD. When B lies behind M (at nearly cocircular sites the walk can
// step back by a rounding error), a crossing ahead within bestD would be
// within |M - S| + bestD of S. So every step checks, against the nearest
// left-out site,
//     max(|M - S|, |B - S|, or |M - S| + bestD when B is behind) + ReachMargin
//         < D(nearest left-out site) / 2.
// The margin, 1e-6, covers all rounding with room to spare: sites lie within
// -560..1125 x -361..727 and seeds within 3..560 x 3..361, so a bisector that
// is not vertical has |slope| <= 1122 and a midpoint within 843 of the
// origin; its computed line stays within 1e-9 of the true bisector anywhere
// within 4000 of the origin (a vertical bisector is exact), and a computed
// crossing lies within 1e-8 of the exact crossing of the computed lines when
// that one is within 4000 of the origin. A crossing farther out is more than
// 3300 from S, farther than any check lets through (D(s)/2 <= 668).
// Distances carry a relative error of a few units in the last place, about
// 1e-13 here, and a wrong "ahead" means a step back of less than 1e-9.
//
// Returns the reach of that check, without the margin.
[[gnu::always_inline]] inline double NearbyWalk::ReachToProve(int cur, TFieldPoint M, double reachM,
                                                              const Crossing& next,
                                                              double reachB) const {
    const TFieldPoint along = direction_[cur];
    const bool ahead = (next.B.X - M.X) * -along.Y + (next.B.Y - M.Y) * along.X >= 0;
    double reach = reachM > reachB ? reachM : reachB;
    if (!ahead && reachM + next.Distance > reach) {
        reach = reachM + next.Distance;
    }
    return reach;
}

// SortNeighbours' steps 1 and 2 on squared distances, the nearest site kept
// twice (where the walk starts and where it closes), and the first circle.
// One pass over the distances does the nearest site and the first circle:
// the passes over 46 sites cost as much as all the sites they take in.
//
// Same nearest site. Seeds and mirror images have whole coordinates, so a
// squared distance is an exact whole number below 2^22; sqrt is correctly
// rounded, monotonic and gives distinct values for distinct whole numbers of
// that size, so squared distances pick the nearest site, ties included.
void NearbyWalk::FindSites(int c) {
    cell_ = c;
    const TFieldPoint S = Site(c);
    seed_ = S;
    SetSite(BorderRight, {2.0 * FieldWidth - S.X, S.Y});
    SetSite(BorderBottom, {S.X, -S.Y});
    SetSite(BorderLeft, {-S.X, S.Y});
    SetSite(BorderTop, {S.X, 2.0 * FieldHeight - S.Y});

    // Coordinates in two rows, so this loop runs two sites at a time.
    for (int i = FirstSite; i <= LastSite; ++i) {
        const double dx = S.X - siteX_[i];
        const double dy = S.Y - siteY_[i];
        squared_[i] = dx * dx + dy * dy;
    }
    squared_[c] = Unbounded;  // never nearest, never within a circle

    // The first circle is gathered on the way, as Widen(FirstRadius) takes
    // sites in: in index order, the nearest one not again; a nearest site
    // beyond the circle counts as left out, as it does there.
    constexpr double FirstSquared = FirstRadius * FirstRadius;
    double nearest = Unbounded;
    SiteIndex N = c;
    IndexArray<SiteIndex, MaxKept> taken;
    int count = 0;
    double leftOutSquared = Unbounded;
    for (int i = FirstSite; i <= LastSite; ++i) {
        const double d = squared_[i];
        const bool nearer = d < nearest;
        nearest = nearer ? d : nearest;
        N = nearer ? i : N;
        const bool within = d <= FirstSquared;
        taken[count] = i;
        count += static_cast<int>(within);
        leftOutSquared = std::min(leftOutSquared, within ? Unbounded : d);
    }
    nearest_ = N;
    // Both are kept from the start (the seed as never), so Widen passes them
    // over without looking at their index; the nearest site still counts
    // for the left-out distance as before.
    nearestSquared_ = squared_[N];
    squared_[c] = AlreadyKept;
    squared_[N] = AlreadyKept;

    for (const int k : {Start, Closing}) {
        keptSite_[k] = N;
        direction_[k] = {Site(N).X - S.X, Site(N).Y - S.Y};
        round_[k] = k == Start ? 0.0 : ClosingRound;
        // The opposite direction's round is 2; the closing site is never
        // the current one.
        limit_[k] = 2.0;
        line_[k] = Bisector(S, Site(N));
    }
    kept_ = 2;
    for (int m = 0; m < count; ++m) {
        if (taken[m] != N) {
            Keep(taken[m]);
        }
    }
    SetCircle(FirstRadius, leftOutSquared);
}

// At least the growth step, and every site from AllSitesRadius on.
void NearbyWalk::WidenTo(double radius) {
    if (radius < WidenGrowth * keptRadius_) {
        radius = WidenGrowth * keptRadius_;
    }
    Widen(radius < AllSitesRadius ? radius : Unbounded);
}

// Takes in every site within radius (all for Unbounded) that is not in yet.
// Counted without branches, as the candidates of a step are.
void NearbyWalk::Widen(double radius) {
    const double squared = radius * radius;
    IndexArray<SiteIndex, MaxKept> taken;
    int count = 0;
    // The seed itself counts as infinitely far; the nearest site can only
    // make the check stricter.
    double leftOutSquared = nearestSquared_ <= squared ? Unbounded : nearestSquared_;
    for (int i = FirstSite; i <= LastSite; ++i) {
        const double d = squared_[i];
        const bool within = d <= squared;
        taken[count] = i;
        count += static_cast<int>(within & !(d <= keptSquared_));
        leftOutSquared = std::min(leftOutSquared, within ? Unbounded : d);
    }
    for (int m = 0; m < count; ++m) {
        Keep(taken[m]);
    }
    SetCircle(radius, leftOutSquared);
}

void NearbyWalk::SetCircle(double radius, double leftOutSquared) {
    keptRadius_ = radius;
    keptSquared_ = radius * radius;
    leftOut_ = leftOutSquared != Unbounded;
    halfLeftOut_ = leftOut_ ? std::sqrt(leftOutSquared) / 2 : Unbounded;
}

// Inlined into Widen: it runs for some fifteen sites a cell, and the call
// cost about as much as the work.
[[gnu::always_inline]] inline void NearbyWalk::Keep(SiteIndex i) {
    const TFieldPoint S = seed_;
    const int k = kept_++;
    keptSite_[k] = i;
    direction_[k] = {Site(i).X - S.X, Site(i).Y - S.Y};
    line_[k] = Bisector(S, Site(i));
    const Rounds rounds = RoundsFrom(direction_[Start], direction_[k]);
    round_[k] = rounds.Round;
    limit_[k] = HalfTurnLimit(rounds);
}

// The order of the full walk's positions between sites in different
// directions; sites in one direction never tie (see NearestCrossing), so any
// order among them will do.
bool NearbyWalk::Before(int a, int b) const {
    if (round_[a] != round_[b]) {
        return round_[a] < round_[b];
    }
    return keptSite_[a] < keptSite_[b];
}

}  // namespace zandvonk
