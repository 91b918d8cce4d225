#pragma once

#include <cstdint>

namespace zandvonk {

inline constexpr int32_t CellCount = 42;
inline constexpr int32_t MineCount = 10;
inline constexpr int32_t SlotCount = 3;
inline constexpr int32_t ScoreCount = 10;
inline constexpr int32_t FieldWidth = 564;
inline constexpr int32_t FieldHeight = 365;
inline constexpr int32_t MaxVertices = 46;

// Start value of every minimum search: above any distance or length on a
// board, so the first candidate always replaces it.
inline constexpr double MinSearchStart = 1e99;

}  // namespace zandvonk
