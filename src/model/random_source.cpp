#include "model/random_source.h"

#include <cassert>
#include <chrono>

namespace zandvonk {

int32_t SeededRandom::Random(int32_t n) {
    assert(n > 0);
    const auto range = static_cast<uint32_t>(n);
    // Largest multiple of range that fits, so every residue is equally likely.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
    uint32_t v = 0;
    do {
        v = static_cast<uint32_t>(engine_());
    } while (v >= limit);
    return static_cast<int32_t>(v % range);
}

uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace zandvonk
