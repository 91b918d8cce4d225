/*
 * Turns a board into its fixed-size image and back, field by field at the offsets in
 * minefield_offset, so the image depends neither on struct padding nor on the host's byte order.
 * Both functions go through the same fields at the same offsets; a field added to one must be
 * added to the other.
 */
#include "model/board_image.h"

#include "model/byte_image.h"

namespace zandvonk {

namespace off = minefield_offset;

void WriteMinefieldImage(const TMinefield& board, std::span<uint8_t, MinefieldImageSize> out) {
    ByteWriter w(out);
    w.PutU8(off::Ready, board.Ready);
    // Zeroed so that the board alone determines the image: out may hold old bytes, and nothing
    // else here writes 1..7.
    for (std::size_t i = 1; i < off::Points; ++i) {
        w.PutU8(i, 0);
    }
    for (int i = FirstSite; i <= LastSite; ++i) {
        w.PutF64(off::Point(i), board.Points[i].X);
        w.PutF64(off::Point(i) + 8, board.Points[i].Y);
    }
    for (int c = 1; c <= CellCount; ++c) {
        // All 46 vertex slots go out, used or not, so cell 2 always starts at 744 + 736 = 1480.
        for (int v = 0; v < MaxVertices; ++v) {
            w.PutF64(off::Vertex(c, v), board.Polygons[c][v].X);
            w.PutF64(off::Vertex(c, v) + 8, board.Polygons[c][v].Y);
        }
        w.PutI32(off::VertexCount(c), board.VertexCounts[c]);
    }
    for (int i = FirstSite; i <= LastSite; ++i) {
        for (int j = FirstSite; j <= LastSite; ++j) {
            w.PutI32(off::Adjacency(i, j), board.Adjacent[i][j]);
        }
    }
}

TMinefield ReadMinefieldImage(std::span<const uint8_t, MinefieldImageSize> in) {
    ByteReader r(in);
    TMinefield board;
    board.Ready = r.GetU8(off::Ready);
    for (int i = FirstSite; i <= LastSite; ++i) {
        board.Points[i] = {r.GetF64(off::Point(i)), r.GetF64(off::Point(i) + 8)};
    }
    for (int c = 1; c <= CellCount; ++c) {
        for (int v = 0; v < MaxVertices; ++v) {
            board.Polygons[c][v] = {r.GetF64(off::Vertex(c, v)), r.GetF64(off::Vertex(c, v) + 8)};
        }
        board.VertexCounts[c] = r.GetI32(off::VertexCount(c));
    }
    for (int i = FirstSite; i <= LastSite; ++i) {
        for (int j = FirstSite; j <= LastSite; ++j) {
            board.Adjacent[i][j] = r.GetI32(off::Adjacency(i, j));
        }
    }
    return board;
}

}  // namespace zandvonk
