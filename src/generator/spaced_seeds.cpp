// Seeds are whole numbers, so the spacing test needs no square root:
// Distance(A, B) <= 15.0 holds exactly when dx*dx + dy*dy <= 225, because the
// sum is an exact whole number below 2^53, sqrt is correctly rounded and
// monotonic, sqrt(225) is exactly 15, and sqrt(226) rounds well above 15.
// Which earlier seed refuses a draw does not matter, only whether one does,
// so looking only at the nearby buckets gives the same answer as the scan
// over all earlier seeds.
#include "generator/spaced_seeds.h"

#include <bit>

namespace zandvonk {

namespace {

constexpr int32_t SpacingSquared = 225;  // MinSeedSpacing squared
static_assert(MinSeedSpacing * MinSeedSpacing == SpacingSquared);

}  // namespace

template <typename Source>
int SeedGrid::PlaceSeeds(Source& random, SiteArray<TFieldPoint>& points) {
    occupied_.fill(0);
    int pairs = 0;
    for (int k = 1; k <= CellCount; ++k) {
        for (;;) {
            const int32_t x = SeedMinX + random.Random(SeedRangeX);
            const int32_t y = SeedMinY + random.Random(SeedRangeY);
            ++pairs;
            if (!TooClose(x, y)) {
                points[k] = {static_cast<double>(x), static_cast<double>(y)};
                const int column = (x - SeedMinX) / BucketSize;
                const int row = (y - SeedMinY) / BucketSize + Reach;
                occupied_[static_cast<std::size_t>(row)] |= uint64_t{1} << column;
                seedX_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    static_cast<int16_t>(x);
                seedY_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                    static_cast<int16_t>(y);
                break;
            }
        }
    }
    return pairs;
}

template int SeedGrid::PlaceSeeds(RandomSource&, SiteArray<TFieldPoint>&);
template int SeedGrid::PlaceSeeds(SeededRandom&, SiteArray<TFieldPoint>&);

bool SeedGrid::TooClose(int32_t x, int32_t y) const {
    const int column = (x - SeedMinX) / BucketSize;
    const std::size_t row = static_cast<std::size_t>((y - SeedMinY) / BucketSize);
    // Buckets column - 2 .. column + 2; bits shifted out at either end are
    // columns that do not exist.
    const uint64_t columns = (uint64_t{0x1F} << column) >> Reach;
    const uint64_t* rows = occupied_.data() + row;  // padded: rows row - 2 .. row + 2
    if (((rows[0] | rows[1] | rows[2] | rows[3] | rows[4]) & columns) == 0) {
        return false;
    }
    for (std::size_t r = row; r <= row + 2 * Reach; ++r) {
        for (uint64_t near = occupied_[r] & columns; near != 0; near &= near - 1) {
            const std::size_t q = static_cast<std::size_t>(std::countr_zero(near));
            const int32_t dx = seedX_[r][q] - x;
            const int32_t dy = seedY_[r][q] - y;
            if (dx * dx + dy * dy <= SpacingSquared) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace zandvonk
