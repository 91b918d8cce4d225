/*
 * Checks the byte image of a board: where each field lies, in which byte order, and that reading
 * an image gives back the board it was written from. MarkedBoard makes a board whose values show
 * their place, and ImageOf writes a board to bytes. The tests then look at fixed offsets or read
 * the bytes back. Offsets are spelled out as numbers, because a round trip alone would still pass
 * if writer and reader moved a field together.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/board_image.h"
#include "model/byte_image.h"

namespace zandvonk {
namespace {

namespace off = minefield_offset;

// A board where every field holds a value that tells where it came from.
TMinefield MarkedBoard() {
    TMinefield b;
    b.Ready = 1;
    for (int i = FirstSite; i <= LastSite; ++i) {
        b.Points[i] = {1000.0 + i, 2000.0 + i};
    }
    for (int c = 1; c <= CellCount; ++c) {
        for (int v = 0; v < MaxVertices; ++v) {
            // Cell 42, vertex 45 gets (42.45, -42.45), so a value found at a wrong offset names
            // the cell, vertex and axis it belongs to.
            b.Polygons[c][v] = {c + v / 100.0, -c - v / 100.0};
        }
        // Stays at 6 or less, so each cell also has filled entries beyond its count.
        b.VertexCounts[c] = c % 7;
    }
    for (int i = FirstSite; i <= LastSite; ++i) {
        for (int j = FirstSite; j <= LastSite; ++j) {
            // j spans fewer than 100 values, so no two entries are equal: (-3, -3) gives -303 and
            // (42, 42) gives 4242.
            b.Adjacent[i][j] = 100 * i + j;
        }
    }
    return b;
}

std::vector<uint8_t> ImageOf(const TMinefield& b) {
    // Filled with a nonzero pattern first, so a byte the writer skips does not pass for a written
    // 0.
    std::vector<uint8_t> image(MinefieldImageSize, 0xAA);
    WriteMinefieldImage(b, std::span<uint8_t, MinefieldImageSize>(image.data(), image.size()));
    return image;
}

TEST(BoardImage, OffsetsOfTheRecordLayout) {
    // Ready and its fill take 8 bytes, and the sites -3 to 0 come before site 1 at 16 bytes each:
    // 8 + 4 * 16 = 72.
    EXPECT_EQ(off::Point(1), 72u);
    EXPECT_EQ(off::Vertex(1, 0), 744u);
    EXPECT_EQ(off::Vertex(42, 45) + 8, 31648u);
    EXPECT_EQ(off::VertexCount(42), 31820u);
    EXPECT_EQ(off::Adjacency(-3, -3), 31824u);
    EXPECT_EQ(off::Adjacency(42, 42), 40284u);
    // The last adjacency entry ends the image; nothing follows it.
    EXPECT_EQ(off::Adjacency(42, 42) + 4, MinefieldImageSize);
}

TEST(BoardImage, FieldsLandAtTheirOffsetsLittleEndian) {
    const TMinefield b = MarkedBoard();
    const auto image = ImageOf(b);
    const ByteReader r(image);
    EXPECT_EQ(image[0], 1);
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_EQ(image[i], 0) << "fill byte " << i;
    }
    EXPECT_EQ(r.GetF64(72), 1001.0);
    EXPECT_EQ(r.GetF64(80), 2001.0);
    EXPECT_EQ(r.GetF64(8), 997.0);  // Points[-3].X
    EXPECT_EQ(r.GetF64(744), 1.0);
    EXPECT_EQ(r.GetF64(31648), -42.45);
    EXPECT_EQ(r.GetI32(31820), 42 % 7);
    EXPECT_EQ(r.GetI32(31824), -303);
    EXPECT_EQ(r.GetI32(40284), 4242);
    // Byte order, independent of the host: 4242 = 0x1092.
    EXPECT_EQ(image[40284], 0x92);
    EXPECT_EQ(image[40285], 0x10);
}

TEST(BoardImage, RoundTripKeepsScratchAndUnusedPolygonEntries) {
    const TMinefield b = MarkedBoard();
    const auto image = ImageOf(b);
    const TMinefield back = ReadMinefieldImage(
        std::span<const uint8_t, MinefieldImageSize>(image.data(), image.size()));
    EXPECT_EQ(back, b);
    EXPECT_EQ(back.Points[-3], b.Points[-3]);
    EXPECT_EQ(back.Polygons[5][45], b.Polygons[5][45]);  // beyond VertexCounts[5] = 5
    // Comparing the bytes as well catches differences that comparing boards cannot show, such as
    // in the fill.
    EXPECT_EQ(ImageOf(back), image);
}

TEST(BoardImage, ZeroImageIsAnEmptySlotAndFillIsIgnored) {
    std::vector<uint8_t> image(MinefieldImageSize, 0);
    for (std::size_t i = 1; i < 8; ++i) {
        // Only byte 0 carries Ready. Nonzero fill must neither make the slot ready nor disturb
        // another field.
        image[i] = 0xFF;
    }
    const TMinefield b = ReadMinefieldImage(
        std::span<const uint8_t, MinefieldImageSize>(image.data(), image.size()));
    EXPECT_EQ(b.Ready, 0);
    EXPECT_EQ(b, TMinefield{});
}

TEST(BoardImage, NegativeZeroAndNaNBitsSurvive) {
    TMinefield b;
    b.Points[1] = {-0.0, std::bit_cast<double>(uint64_t{0x7FF8000000000123})};
    const auto image = ImageOf(b);
    const TMinefield back = ReadMinefieldImage(
        std::span<const uint8_t, MinefieldImageSize>(image.data(), image.size()));
    // -0.0 == 0.0 holds, so a plain comparison would miss a lost sign. NaN equals nothing, itself
    // included, so the next check compares bits; the low bits 0x123 would reveal a NaN that was
    // replaced by another.
    EXPECT_TRUE(std::signbit(back.Points[1].X));
    EXPECT_EQ(std::bit_cast<uint64_t>(back.Points[1].Y), uint64_t{0x7FF8000000000123});
}

}  // namespace
}  // namespace zandvonk
