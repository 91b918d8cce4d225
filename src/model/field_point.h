#pragma once

namespace zandvonk {

// A point in field coordinates: x to the right, y upwards, (0,0) to (564,365).
struct TFieldPoint {
    double X = 0.0;
    double Y = 0.0;

    friend constexpr bool operator==(const TFieldPoint&, const TFieldPoint&) = default;
};

}  // namespace zandvonk
