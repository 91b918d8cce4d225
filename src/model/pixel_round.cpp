/*
 * Rounds a double to an int by flooring it and stepping up when the fraction calls for it.
 */
#include "model/pixel_round.h"

#include <cmath>

namespace zandvonk {

int RoundHalfEven(double value) {
    constexpr double limit = PixelRoundLimit;
    if (std::isnan(value)) {
        return -PixelRoundLimit;
    }
    if (value >= limit) {
        return PixelRoundLimit;
    }
    if (value <= -limit) {
        return -PixelRoundLimit;
    }
    // Below 2^20 in magnitude the fraction value - floor(value) is exact.
    const double whole = std::floor(value);
    const double fraction = value - whole;
    int result = static_cast<int>(whole);
    // -2.5 floors to -3 with fraction 0.5, and steps up to -2; -3 % 2 is -1, hence the test
    // against 0.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return result;
}

}  // namespace zandvonk
