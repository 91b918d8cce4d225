#pragma once

#include <cstdint>

#include "model/constants.h"

namespace zandvonk {

// A site index names a cell (1..42) or one of the four field borders (-3..0).
// Each border also stands for the mirror image of a seed across it.
using SiteIndex = int32_t;

inline constexpr SiteIndex BorderTop = -3;     // y = 365
inline constexpr SiteIndex BorderLeft = -2;    // x = 0
inline constexpr SiteIndex BorderBottom = -1;  // y = 0
inline constexpr SiteIndex BorderRight = 0;    // x = 564

inline constexpr SiteIndex FirstSite = BorderTop;
inline constexpr SiteIndex LastSite = CellCount;

inline constexpr bool IsBorder(SiteIndex i) {
    return i >= BorderTop && i <= BorderRight;
}

}  // namespace zandvonk
