#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace zandvonk {

// A fixed array indexed First..Last, as the board and store records are
// described (sites -3..42, cells 1..42, ranks 1..10). The offset lives here
// and nowhere else.
template <typename T, int First, int Last>
struct RangeArray {
    static_assert(First <= Last);
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t size = static_cast<std::size_t>(Last - First + 1);

    std::array<T, size> items{};

    static constexpr bool Contains(int i) { return i >= First && i <= Last; }

    constexpr T& operator[](int i) {
        assert(Contains(i));
        return items[static_cast<std::size_t>(i - First)];
    }
    constexpr const T& operator[](int i) const {
        assert(Contains(i));
        return items[static_cast<std::size_t>(i - First)];
    }

    constexpr void Fill(const T& value) { items.fill(value); }

    friend constexpr bool operator==(const RangeArray&, const RangeArray&) = default;
};

// A zero-based array of Size entries indexed by a signed number, for the
// counts and positions that the algorithms keep in int32_t. Like std::array
// it is left uninitialised unless given values, so scratch tables of a hot
// search cost nothing to declare; unlike it, an int index needs no cast.
template <typename T, int Size>
struct IndexArray {
    static_assert(Size > 0);
    static constexpr int size = Size;

    std::array<T, static_cast<std::size_t>(Size)> items;

    static constexpr bool Contains(int i) { return i >= 0 && i < Size; }

    constexpr T& operator[](int i) {
        assert(Contains(i));
        return items[static_cast<std::size_t>(i)];
    }
    constexpr const T& operator[](int i) const {
        assert(Contains(i));
        return items[static_cast<std::size_t>(i)];
    }

    constexpr T* data() { return items.data(); }
    constexpr const T* data() const { return items.data(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const IndexArray&, const IndexArray&) = default;
};

}  // namespace zandvonk
