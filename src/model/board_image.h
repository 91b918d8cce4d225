#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/board.h"

namespace zandvonk {

// The board record's file image: 40288 bytes, little-endian.
//   0 Ready, 1..7 fill (zero), 8 Points[-3..42], 744 Polygons[1..42][0..45],
//   31656 VertexCounts[1..42], 31824 Adjacent[-3..42][-3..42] row by row.
inline constexpr std::size_t MinefieldImageSize = 40288;

namespace minefield_offset {
inline constexpr std::size_t Ready = 0;
inline constexpr std::size_t Points = 8;
inline constexpr std::size_t Polygons = 744;
inline constexpr std::size_t VertexCounts = 31656;
inline constexpr std::size_t Adjacent = 31824;

constexpr std::size_t Point(int site) {
    return Points + 16 * static_cast<std::size_t>(site + 3);
}
constexpr std::size_t Vertex(int cell, int v) {
    return Polygons + 736 * static_cast<std::size_t>(cell - 1) + 16 * static_cast<std::size_t>(v);
}
constexpr std::size_t VertexCount(int cell) {
    return VertexCounts + 4 * static_cast<std::size_t>(cell - 1);
}
constexpr std::size_t Adjacency(int i, int j) {
    return Adjacent + 184 * static_cast<std::size_t>(i + 3) + 4 * static_cast<std::size_t>(j + 3);
}
}  // namespace minefield_offset

void WriteMinefieldImage(const TMinefield& board, std::span<uint8_t, MinefieldImageSize> out);
// Fill bytes are ignored; every other byte is taken as it is.
TMinefield ReadMinefieldImage(std::span<const uint8_t, MinefieldImageSize> in);

}  // namespace zandvonk
