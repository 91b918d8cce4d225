#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/constants.h"
#include "model/line_eq.h"

namespace zandvonk {

// One cell as the walk around its seed leaves it.
struct CellOutline {
    TPolygon Polygon;  // vertices 0..VertexCount - 1, counter-clockwise; zero beyond
    int32_t VertexCount = 0;
    // Neighbours[k]: the site across the edge from vertex k to vertex k + 1;
    // the last one, across the closing edge, is the seed's nearest site.
    RangeArray<SiteIndex, 0, MaxVertices - 1> Neighbours;
    double Shortest = MinSearchStart;  // the shortest edge, the closing edge included
    // How often the walk had to take in more sites, and whether it ended
    // with all of them (for the tests and the benchmark).
    int Widenings = 0;
    bool AllSites = false;
};

// The cells of one set of seeds, each vertex for vertex, neighbour for
// neighbour and bit for bit as SortNeighbours(c) and BuildCell(c) build it,
// but walking over the sites near the seed as long as that provably gives
// the same walk. Holds its own copy of the seeds and its scratch: one walker
// per thread.
class NearbyWalk {
public:
    // Takes points[1..42]; points[-3..0] are not read (the mirror images of
    // each seed are made here).
    void SetSeeds(const SiteArray<TFieldPoint>& points);

    void BuildCell(int c, CellOutline& cell);

    // Whether cell c has an edge of MinEdgeLength or less, as BuildCell
    // finds it. A true answer may come before the walk is done, and cell
    // then holds only its first vertices; after a false one, cell holds the
    // whole cell's vertices and neighbours, but neither the zeros beyond
    // them nor Shortest: most cells are walked for the answer alone.
    bool HasShortEdge(int c, CellOutline& cell);

private:
    // The nearest site twice (start and close) and the 44 others.
    static constexpr int MaxKept = LastSite - FirstSite + 1;
    // Where the nearest site stands among the kept sites.
    static constexpr int Start = 0;
    static constexpr int Closing = 1;

    // The next vertex a step finds: the crossing B with the bisector of kept
    // site Site (-1: none) at Distance from the current vertex.
    struct Crossing {
        int Site = -1;
        TFieldPoint B;
        double Distance = 0.0;
    };

    bool WalkAround(int c, bool stopAtShortEdge, CellOutline& cell);
    Crossing NearestCrossing(int cur, TFieldPoint M) const;
    double ReachToProve(int cur, TFieldPoint M, double reachM, const Crossing& next,
                        double reachB) const;
    void FindSites(int c);
    void Widen(double radius);
    void WidenTo(double radius);
    void SetCircle(double radius, double leftOutSquared);
    void Keep(SiteIndex i);
    bool Before(int a, int b) const;
    TFieldPoint Site(int i) const { return {siteX_[i], siteY_[i]}; }
    void SetSite(int i, TFieldPoint p) {
        siteX_[i] = p.X;
        siteY_[i] = p.Y;
    }

    // The seed, the sites with the seed's mirror images (x and y apart),
    // their exact squared distances from the seed, and its nearest site.
    int cell_ = 0;
    TFieldPoint seed_;
    SiteArray<double> siteX_;
    SiteArray<double> siteY_;
    SiteArray<double> squared_;
    SiteIndex nearest_ = 0;
    double nearestSquared_ = 0.0;

    // The kept sites as they came in, the nearest site first and again as
    // the closing one: direction from the seed (whole numbers), how far round
    // from the nearest site, the round below which a site lies less than a
    // half-turn further round (worked out as the site comes in, since a
    // step that worked it out would wait on its division), and the bisector.
    IndexArray<SiteIndex, MaxKept> keptSite_;
    IndexArray<TFieldPoint, MaxKept> direction_;
    IndexArray<double, MaxKept> round_;
    IndexArray<double, MaxKept> limit_;
    IndexArray<TLineEq, MaxKept> line_;
    int kept_ = 0;

    double keptRadius_ = 0.0;              // sites up to this distance are kept
    double keptSquared_ = -1.0;            // its square (exact for whole numbers)
    bool leftOut_ = false;                 // some site is farther
    double halfLeftOut_ = MinSearchStart;  // half the distance of the nearest left-out site
};

}  // namespace zandvonk
