#pragma once

#include <cassert>
#include <cstdint>
#include <random>

namespace zandvonk {

// Random(n): a uniform whole number 0 <= r < n. The generator and the mine
// placement each get their own source, so the two threads never share state.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int32_t Random(int32_t n) = 0;
};

// Mersenne twister with a rejection step of our own, so that a seed gives the
// same boards with every standard library.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) override;

private:
    std::mt19937 engine_;
};

// Inline, so that a caller holding a SeededRandom with a constant bound (the
// seed draw) gets the divisions folded away.
inline int32_t SeededRandom::Random(int32_t n) {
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

// A seed taken from the clock, as the program does at start-up.
uint32_t ClockSeed();

}  // namespace zandvonk
