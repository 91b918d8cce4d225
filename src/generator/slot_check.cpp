/*
 * Rebuilds a board from nothing but its own seeds and compares the result with what is stored. The
 * seeds are checked before any building, since the walk relies on them; then adjacency, vertex
 * counts and vertices must all compare equal, and the first mismatch ends the check.
 */
#include "generator/slot_check.h"

#include <cmath>
#include <memory>

#include "generator/fast_board_generator.h"
#include "generator/generator_limits.h"

namespace zandvonk {

namespace {

bool WholeIn(double v, int min, int range) {
    // The upper end is exclusive: min 3 with range 558 admits 3 to 560.
    return std::isfinite(v) && v == std::floor(v) && v >= min && v < min + range;
}

// What the nearby walk takes for granted, as the seed draw guarantees it.
bool SeedsAsDrawn(const TBoard& board) {
    constexpr double SpacingSquared = MinSeedSpacing * MinSeedSpacing;
    for (int c = 1; c <= CellCount; ++c) {
        const TFieldPoint& p = board.Points[c];
        if (!WholeIn(p.X, SeedMinX, SeedRangeX) || !WholeIn(p.Y, SeedMinY, SeedRangeY)) {
            return false;
        }
        for (int m = 1; m < c; ++m) {
            // Whole numbers: the squared distance is exact.
            const double dx = board.Points[m].X - p.X;
            const double dy = board.Points[m].Y - p.Y;
            // Exactly 15 apart is refused too, as in the draw: dx 9 and dy 12 give 81 + 144 = 225.
            if (dx * dx + dy * dy <= SpacingSquared) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool IsBuiltFromItsSeeds(const TBoard& board) {
    if (!SeedsAsDrawn(board)) {
        return false;
    }
    auto walk = std::make_unique<NearbyWalk>();
    auto cells = std::make_unique<CellArray<CellOutline>>();
    auto rebuilt = std::make_unique<TMinefield>();
    rebuilt->Points = board.Points;
    if (!BuildAttemptCells(rebuilt->Points, *walk, *cells)) {
        return false;
    }
    CompleteBoard(*cells, *rebuilt);
    if (!(rebuilt->Adjacent == board.Adjacent)) {
        return false;
    }
    for (int c = 1; c <= CellCount; ++c) {
        const int32_t n = rebuilt->VertexCounts[c];
        // Compared before the vertices, so the loop below runs to the rebuilt count and a stored
        // count never serves as a bound.
        if (board.VertexCounts[c] != n) {
            return false;
        }
        for (int v = 0; v < n; ++v) {
            if (!(board.Polygons[c][v] == rebuilt->Polygons[c][v])) {
                return false;
            }
        }
    }
    return true;
}

void EmptySlotsNotBuiltFromTheirSeeds(SlotArray& slots) {
    for (int k = 1; k <= SlotCount; ++k) {
        // Ready is tested first, so an empty slot costs no rebuild.
        if (slots[k].Ready != 0 && !IsBuiltFromItsSeeds(slots[k])) {
            slots[k].Ready = 0;
        }
    }
}

}  // namespace zandvonk
