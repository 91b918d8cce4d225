#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "solver/solver.h"

namespace zandvonk::testing {

inline CellSet Cells(std::initializer_list<int32_t> cells) {
    CellSet set = 0;
    for (int32_t c : cells) {
        set |= CellBit(c);
    }
    return set;
}

// Cells first..last.
inline CellSet CellRange(int32_t first, int32_t last) {
    CellSet set = 0;
    for (int32_t c = first; c <= last; ++c) {
        set |= CellBit(c);
    }
    return set;
}

inline std::string CellList(CellSet set) {
    std::string text = "{";
    for (CellSet rest = set; rest != 0; rest &= rest - 1) {
        if (text.size() > 1) {
            text += ' ';
        }
        text += std::to_string(LowestCell(rest));
    }
    return text + "}";
}

inline ::testing::AssertionResult SameCertainCells(const SolveResult& actual,
                                                   const SolveResult& expected) {
    if (actual.Consistent == expected.Consistent && actual.Safe == expected.Safe &&
        actual.Mined == expected.Mined) {
        return ::testing::AssertionSuccess();
    }
    auto text = [](const SolveResult& r) {
        return std::string(r.Consistent ? "consistent" : "inconsistent") + ", safe " +
               CellList(r.Safe) + ", mined " + CellList(r.Mined);
    };
    return ::testing::AssertionFailure()
           << "got " << text(actual) << "\n  expected " << text(expected);
}

}  // namespace zandvonk::testing
