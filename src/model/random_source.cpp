/*
 * Folds the clock's tick count into 32 bits to seed a generator.
 */
#include "model/random_source.h"

#include <chrono>

namespace zandvonk {

uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace zandvonk
