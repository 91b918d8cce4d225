#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zandvonk {

// The outcomes of the search states explored so far, by packed state key:
// open addressing with linear probing over a power-of-two table, grown at
// half load. The search looks a state up at every node of a large group;
// std::unordered_map, with a node per entry, made the hardest positions
// twice as slow.
class ExploredStates {
public:
    using Totals = uint64_t;  // bit k: possible with k mines

    // Never a key: a key's low six bits hold a depth of at most 41.
    static constexpr uint64_t NoKey = ~uint64_t{0};

    const Totals* Find(uint64_t key) const {
        if (entries_.empty()) {
            return nullptr;
        }
        for (std::size_t i = Slot(key);; i = (i + 1) & (entries_.size() - 1)) {
            if (entries_[i].key == key) {
                return &entries_[i].outcome;
            }
            if (entries_[i].key == NoKey) {
                return nullptr;
            }
        }
    }

    // key must not be present yet.
    void Add(uint64_t key, Totals outcome) {
        if (2 * (used_ + 1) > entries_.size()) {
            Grow();
        }
        Place(key, outcome);
        ++used_;
    }

private:
    struct Entry {
        uint64_t key;
        Totals outcome;
    };

    std::size_t Slot(uint64_t key) const {
        // Fibonacci hashing: the top bits of the product spread the packed fields.
        const int shift = 64 - std::countr_zero(entries_.size());
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> shift);
    }

    void Place(uint64_t key, Totals outcome) {
        std::size_t i = Slot(key);
        while (entries_[i].key != NoKey) {
            i = (i + 1) & (entries_.size() - 1);
        }
        entries_[i] = Entry{key, outcome};
    }

    void Grow() {
        std::vector<Entry> old(entries_.empty() ? 512 : 2 * entries_.size(), Entry{NoKey, 0});
        old.swap(entries_);
        for (const Entry& e : old) {
            if (e.key != NoKey) {
                Place(e.key, e.outcome);
            }
        }
    }

    std::vector<Entry> entries_;
    std::size_t used_ = 0;
};

}  // namespace zandvonk
