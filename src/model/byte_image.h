/*
 * Moves integers and doubles between values and the bytes at given offsets, lowest byte first, by
 * shifting unsigned values. Both classes only borrow their span, so the bytes must outlive them,
 * and the caller must keep offset plus field size within it.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace zandvonk {

// Little-endian field access in a fixed byte image, independent of the host's
// byte order and of how the compiler lays out our structs.
class ByteWriter {
public:
    explicit ByteWriter(std::span<uint8_t> out) : out_(out) {}

    void PutU8(std::size_t offset, uint8_t v) { out_[offset] = v; }
    void PutI32(std::size_t offset, int32_t v) { PutLittle(offset, static_cast<uint32_t>(v)); }
    // The bit pattern is carried over unchanged, so a double reads back exactly, the sign of a
    // zero included.
    void PutF64(std::size_t offset, double v) { PutLittle(offset, std::bit_cast<uint64_t>(v)); }
    void PutBytes(std::size_t offset, std::span<const uint8_t> bytes) {
        std::memcpy(out_.data() + offset, bytes.data(), bytes.size());
    }

private:
    template <typename U>
    void PutLittle(std::size_t offset, U v) {
        // For example, 40288 is 0x9D60, so as an int32_t it goes out as 60 9D 00 00.
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            out_[offset + i] = static_cast<uint8_t>(v >> (8 * i));
        }
    }
    std::span<uint8_t> out_;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> in) : in_(in) {}

    uint8_t GetU8(std::size_t offset) const { return in_[offset]; }
    int32_t GetI32(std::size_t offset) const {
        return static_cast<int32_t>(GetLittle<uint32_t>(offset));
    }
    double GetF64(std::size_t offset) const {
        return std::bit_cast<double>(GetLittle<uint64_t>(offset));
    }
    void GetBytes(std::size_t offset, std::span<uint8_t> bytes) const {
        std::memcpy(bytes.data(), in_.data() + offset, bytes.size());
    }

private:
    template <typename U>
    U GetLittle(std::size_t offset) const {
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            // Widened to U first: a byte would otherwise be shifted as an int, too narrow for the
            // shifts of up to 56 in a 64-bit value.
            v |= static_cast<U>(in_[offset + i]) << (8 * i);
        }
        return v;
    }
    std::span<const uint8_t> in_;
};

}  // namespace zandvonk
