#pragma once

#include <array>
#include <cstdint>

#include "generator/generator_limits.h"
#include "model/board.h"
#include "model/random_source.h"

namespace zandvonk {

// The seed draw of an attempt with the spacing test through a coarse grid
// instead of against every earlier seed. It draws the same pairs in the same
// order and refuses the same seeds as BoardGenerator::PlaceSeeds, so it leaves
// the same seeds and the random source in the same state.
class SeedGrid {
public:
    // Sets points[1..42]; returns the number of (x, y) pairs drawn. For a
    // SeededRandom the draws are inlined (defined for these two sources).
    template <typename Source>
    int PlaceSeeds(Source& random, SiteArray<TFieldPoint>& points);

private:
    // Buckets of 9 x 9: two seeds in one would be at most 8 * sqrt(2) < 15
    // apart, so a bucket holds at most one seed, and a seed within 15 of
    // another lies at most two buckets away on each axis. A row of 62
    // buckets is one bit mask.
    static constexpr int BucketSize = 9;
    static constexpr int Columns = (SeedRangeX + BucketSize - 1) / BucketSize;
    static constexpr int Rows = (SeedRangeY + BucketSize - 1) / BucketSize;
    static constexpr int Reach = 2;
    static_assert(Columns <= 64);
    static_assert(Reach * BucketSize > MinSeedSpacing);

    bool TooClose(int32_t x, int32_t y) const;

    // Rows of occupied buckets with Reach empty rows on either side, so the
    // rows around any bucket can be read without bounds.
    std::array<uint64_t, Rows + 2 * Reach> occupied_{};
    std::array<std::array<int16_t, Columns>, Rows + 2 * Reach> seedX_{};
    std::array<std::array<int16_t, Columns>, Rows + 2 * Reach> seedY_{};
};

}  // namespace zandvonk
