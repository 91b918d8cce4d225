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

// std::mt19937's parameters over 32-bit words. The standard fixes the output
// stream by the parameters alone, so it is the same stream; std::mt19937
// itself keeps its state in uint_fast32_t, which is 64 bits wide on x86-64
// Linux, and the narrower state makes the seed draw markedly faster.
using Mt19937Words =
    std::mersenne_twister_engine<uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

// Mersenne twister with a rejection step of our own, so that a seed gives the
// same boards with every standard library.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Random(int32_t n) override;

private:
    Mt19937Words engine_;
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
