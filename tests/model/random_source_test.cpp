// SeededRandom draws what it drew when it ran on std::mt19937 itself: every
// board and every mine placement of a seed depends on it. Its draw is
// unchanged, so the twister's words must be std::mt19937's.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "model/random_source.h"

namespace zandvonk {
namespace {

TEST(SeededRandom, TwisterGivesTheWordsOfStdMt19937) {
    for (const uint32_t seed : {0u, 1u, 2007u, 5489u, 4000000000u, UINT32_MAX}) {
        Mt19937Words ours(seed);
        std::mt19937 theirs(seed);
        // Many times the twister's 624 words, so every regeneration of its
        // state is passed through.
        for (int k = 0; k < 1000000; ++k) {
            const auto expected = static_cast<uint32_t>(theirs());
            ASSERT_EQ(ours(), expected) << "seed " << seed << " word " << k;
        }
    }
}

}  // namespace
}  // namespace zandvonk
