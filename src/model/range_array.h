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

}  // namespace zandvonk
