#pragma once

namespace zandvonk {

// The quality rules a board is built to. Seeds are whole numbers, so every
// mirror image and midpoint below is exact.
inline constexpr int SeedMinX = 3;
inline constexpr int SeedRangeX = 558;  // X in 3..560
inline constexpr int SeedMinY = 3;
inline constexpr int SeedRangeY = 359;  // Y in 3..361

inline constexpr double MinSeedSpacing = 15.0;  // seeds must be farther apart than this
inline constexpr double MinEdgeLength = 6.0;    // every edge must be longer than this
inline constexpr double MergeTolerance = 2.0;   // per axis, strictly below

}  // namespace zandvonk
