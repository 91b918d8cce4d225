/*
 * Judges a board's cells and adjacency table for the tests. The polygon checks walk a cell's
 * vertices through VertexAt, which closes the ring, and tell the side of a point by the sign of
 * Cross. ReferenceCellArea reads only the seeds, never the polygons, so its result can be held
 * against SignedArea. The cell number c counts from 1 and is not range-checked.
 */
#include "generator/polygon_checks.h"

#include <cmath>
#include <vector>

#include "model/geometry.h"

namespace zandvonk::test_support {

namespace {

// Positive when b lies left of the line from o to a, 0 when the three are in line; the size is
// twice the triangle's area.
double Cross(TFieldPoint o, TFieldPoint a, TFieldPoint b) {
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// Wraps k at both ends: with n = 5, k = 5 gives vertex 0, and k = -1 gives (-1 + 5) % 5 = 4. The
// count must not be 0.
TFieldPoint VertexAt(const TBoard& board, int c, int k) {
    const int n = board.VertexCounts[c];
    return board.Polygons[c][((k % n) + n) % n];
}

}  // namespace

double SignedArea(const TBoard& board, int c) {
    const int n = board.VertexCounts[c];
    double twice = 0.0;
    for (int k = 0; k < n; ++k) {
        const TFieldPoint a = VertexAt(board, c, k);
        const TFieldPoint b = VertexAt(board, c, k + 1);
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

double ShortestEdge(const TBoard& board, int c) {
    // Also the result for a cell without vertices.
    double shortest = MinSearchStart;
    for (int k = 0; k < board.VertexCounts[c]; ++k) {
        shortest = std::fmin(shortest, Distance(VertexAt(board, c, k), VertexAt(board, c, k + 1)));
    }
    return shortest;
}

::testing::AssertionResult IsConvexCounterClockwise(const TBoard& board, int c) {
    const int n = board.VertexCounts[c];
    if (n < 3) {
        return ::testing::AssertionFailure() << "cell " << c << " has " << n << " vertices";
    }
    for (int k = 0; k < n; ++k) {
        const TFieldPoint a = VertexAt(board, c, k - 1);
        const TFieldPoint b = VertexAt(board, c, k);
        const TFieldPoint d = VertexAt(board, c, k + 1);
        // Nearly straight corners may come out a hair to the right after rounding.
        const double tolerance = 1e-9 * Distance(a, b) * Distance(b, d);
        // Cross is both edge lengths times the sine of the turn, so the scaled tolerance allows
        // the same tiny angle at short and long edges.
        if (Cross(a, b, d) <= -tolerance) {
            return ::testing::AssertionFailure() << "cell " << c << " turns right at vertex " << k
                                                 << " (" << b.X << ", " << b.Y << ")";
        }
    }
    // Vertices all on one line pass the turn test with cross products of 0; their zero area is
    // refused here.
    if (SignedArea(board, c) <= 0) {
        return ::testing::AssertionFailure() << "cell " << c << " is not counter-clockwise";
    }
    return ::testing::AssertionSuccess();
}

bool ContainsStrictly(const TBoard& board, int c, TFieldPoint p) {
    for (int k = 0; k < board.VertexCounts[c]; ++k) {
        if (Cross(VertexAt(board, c, k), VertexAt(board, c, k + 1), p) <= 0) {
            return false;
        }
    }
    // Without vertices the loop refuses nothing, so an empty cell is turned down here.
    return board.VertexCounts[c] >= 3;
}

double DistanceToLine(TFieldPoint p, TFieldPoint a, TFieldPoint b) {
    // Twice the triangle's area over its base gives the height; a and b must differ.
    return std::fabs(Cross(a, b, p)) / Distance(a, b);
}

double ReferenceCellArea(const TBoard& board, int c) {
    std::vector<TFieldPoint> cell = {
        {0, 0}, {FieldWidth, 0}, {FieldWidth, FieldHeight}, {0, FieldHeight}};
    const TFieldPoint S = board.Points[c];
    for (int m = 1; m <= CellCount; ++m) {
        if (m == c) {
            continue;
        }
        // Closer to S than to seed m: a.p <= b.
        const TFieldPoint T = board.Points[m];
        // Squaring both distances cancels the squares of p and leaves a straight line. For S (100,
        // 100) and T (120, 100), ax = 40, ay = 0 and b = 4400, so x <= 110, halfway between them.
        const double ax = 2 * (T.X - S.X);
        const double ay = 2 * (T.Y - S.Y);
        const double b = (T.X * T.X + T.Y * T.Y) - (S.X * S.X + S.Y * S.Y);
        std::vector<TFieldPoint> kept;
        for (std::size_t k = 0; k < cell.size(); ++k) {
            const TFieldPoint p = cell[k];
            const TFieldPoint q = cell[(k + 1) % cell.size()];
            const double fp = ax * p.X + ay * p.Y - b;
            const double fq = ax * q.X + ay * q.Y - b;
            if (fp <= 0) {
                kept.push_back(p);
            }
            // A corner exactly on the line was kept above; the strict signs stop it from being
            // added twice.
            if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
                const double t = fp / (fp - fq);
                kept.push_back({p.X + t * (q.X - p.X), p.Y + t * (q.Y - p.Y)});
            }
        }
        cell = kept;
    }
    double twice = 0;
    for (std::size_t k = 0; k < cell.size(); ++k) {
        const TFieldPoint a = cell[k];
        const TFieldPoint b = cell[(k + 1) % cell.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

::testing::AssertionResult AdjacencyIsWellFormed(const TBoard& board) {
    for (int i = FirstSite; i <= LastSite; ++i) {
        for (int j = FirstSite; j <= LastSite; ++j) {
            const int32_t v = board.Adjacent[i][j];
            if (v != 0 && v != 1) {
                return ::testing::AssertionFailure()
                       << "Adjacent[" << i << "][" << j << "] = " << v;
            }
            if (v != board.Adjacent[j][i]) {
                return ::testing::AssertionFailure()
                       << "Adjacent[" << i << "][" << j << "] differs from its mirror";
            }
            if (v == 1 && (i == j || (IsBorder(i) && IsBorder(j)))) {
                return ::testing::AssertionFailure() << "Adjacent[" << i << "][" << j << "] is set";
            }
        }
    }
    // A cell that touches only borders passes the rules above but fails here.
    for (int c = 1; c <= CellCount; ++c) {
        bool hasCellNeighbour = false;
        for (int g = 1; g <= CellCount; ++g) {
            hasCellNeighbour = hasCellNeighbour || board.Adjacent[c][g] == 1;
        }
        if (!hasCellNeighbour) {
            return ::testing::AssertionFailure() << "cell " << c << " has no cell neighbour";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zandvonk::test_support
