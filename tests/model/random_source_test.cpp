// SeededRandom draws what it drew when it ran on std::mt19937 itself: every
// board and every mine placement of a seed depends on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "model/random_source.h"

namespace zandvonk {
namespace {

// The draw as it was written over std::mt19937.
class Mt19937Draw {
public:
    explicit Mt19937Draw(uint32_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) {
        const auto range = static_cast<uint32_t>(n);
        const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
        uint32_t v = 0;
        do {
            v = static_cast<uint32_t>(engine_());
        } while (v >= limit);
        return static_cast<int32_t>(v % range);
    }

private:
    std::mt19937 engine_;
};

TEST(SeededRandom, DrawsTheStreamOfStdMt19937) {
    // The seed draw's ranges, the mine placement's, one whose rejection step
    // refuses nearly half of the words, and the whole range.
    const int32_t bounds[] = {558, 359, 42, (1 << 30) + 1, INT32_MAX};
    for (const uint32_t seed : {0u, 1u, 2007u, 5489u, 4000000000u, UINT32_MAX}) {
        SeededRandom ours(seed);
        Mt19937Draw theirs(seed);
        // Many times the twister's 624 words, so every regeneration of its
        // state is passed through.
        for (int k = 0; k < 1000000; ++k) {
            const int32_t n = bounds[k % std::size(bounds)];
            const int32_t expected = theirs.Random(n);
            ASSERT_EQ(ours.Random(n), expected) << "seed " << seed << " draw " << k;
        }
    }
}

}  // namespace
}  // namespace zandvonk
