/*
 * Checks that two ways of building cells, or two boards, agree to the last bit.
 * CellsMatchTheFullWalk builds each cell with the generator into WorkBoard and with a NearbyWalk
 * into a CellOutline, and returns at the first difference, naming the cell and its seed. SameImage
 * compares boards through their written byte images.
 */
#include "support/same_cells.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "generator/generator_limits.h"
#include "model/board_image.h"

namespace zandvonk::test_support {

namespace {

// Stricter than ==, which takes 0.0 and -0.0 as equal, and it accepts a NaN with the same bits.
bool SameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SameBits(TFieldPoint a, TFieldPoint b) {
    return SameBits(a.X, b.X) && SameBits(a.Y, b.Y);
}

}  // namespace

::testing::AssertionResult CellsMatchTheFullWalk(BoardGenerator& generator, WalkCounts* counts) {
    TMinefield& board = generator.WorkBoard;
    CellOutline fast;
    CellOutline early;
    auto walk = std::make_unique<NearbyWalk>();
    walk->SetSeeds(board.Points);
    for (int c = 1; c <= CellCount; ++c) {
        // Emptied first so that neighbours left from an earlier build cannot enter the comparison
        // below.
        board.Adjacent[c].Fill(0);
        generator.SortNeighbours(c);
        double shortest = 0;
        generator.BuildCell(c, shortest);
        walk->BuildCell(c, fast);
        if (counts != nullptr) {
            // AllSites is asked first, so a cell that was widened before it needed all sites
            // counts only there.
            ++(fast.AllSites        ? counts->allSites
               : fast.Widenings > 0 ? counts->widened
                                    : counts->firstCircle);
        }

        auto failure = [&] {
            return ::testing::AssertionFailure() << "cell " << c << " (" << board.Points[c].X
                                                 << ", " << board.Points[c].Y << "): ";
        };
        const int n = board.VertexCounts[c];
        if (fast.VertexCount != n) {
            return failure() << fast.VertexCount << " vertices instead of " << n;
        }
        // Goes on past the n vertices in use, so the unused entries must match as well.
        for (int v = 0; v < MaxVertices; ++v) {
            if (!SameBits(fast.Polygon[v], board.Polygons[c][v])) {
                return failure() << "entry " << v << " is (" << fast.Polygon[v].X << ", "
                                 << fast.Polygon[v].Y << "), not (" << board.Polygons[c][v].X
                                 << ", " << board.Polygons[c][v].Y << ")";
            }
        }
        SiteArray<int32_t> neighbours;
        neighbours.Fill(0);
        for (int k = 0; k < n; ++k) {
            // Turned into a row of 0 and 1 like Adjacent, so the order in which the walk lists
            // neighbours does not matter.
            neighbours[fast.Neighbours[k]] = 1;
        }
        if (!(neighbours == board.Adjacent[c])) {
            return failure() << "other neighbours";
        }
        if (!SameBits(fast.Shortest, shortest)) {
            return failure() << "shortest edge " << fast.Shortest << ", not " << shortest;
        }
        // An edge of exactly MinEdgeLength counts as short.
        if (walk->HasShortEdge(c, early) != (shortest <= MinEdgeLength)) {
            return failure() << "short-edge answer differs, shortest " << shortest;
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameImage(const TMinefield& a, const TMinefield& b) {
    std::vector<uint8_t> imageA(MinefieldImageSize);
    std::vector<uint8_t> imageB(MinefieldImageSize);
    // A span of fixed extent needs a range of exactly that size, hence the sized vectors above.
    WriteMinefieldImage(a, std::span<uint8_t, MinefieldImageSize>(imageA));
    WriteMinefieldImage(b, std::span<uint8_t, MinefieldImageSize>(imageB));
    for (std::size_t i = 0; i < MinefieldImageSize; ++i) {
        if (imageA[i] != imageB[i]) {
            return ::testing::AssertionFailure() << "images differ first at byte " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zandvonk::test_support
