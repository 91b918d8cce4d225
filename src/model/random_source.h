#pragma once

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

// A seed taken from the clock, as the program does at start-up.
uint32_t ClockSeed();

}  // namespace zandvonk
