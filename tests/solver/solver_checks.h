/*
 * Builds the cell sets and positions that solver tests feed in, and compares a solver's answer
 * with the expected one. Sets are bit masks, so the builders OR cells together and a repeated cell
 * or link changes nothing. When two results differ, the failure message prints both as cell lists.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "solver/solver.h"

namespace zandvonk::test_support {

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
    // When first is greater than last the loop never runs and the set stays empty.
    for (int32_t c = first; c <= last; ++c) {
        set |= CellBit(c);
    }
    return set;
}

using CellPairs = std::vector<std::pair<int32_t, int32_t>>;

// An adjacency of hand-made positions: each pair are neighbours, both ways.
inline NeighbourSets Linked(const CellPairs& links) {
    NeighbourSets neighbours;
    // A cell that no pair names keeps this empty set.
    neighbours.Fill(0);
    for (auto [a, b] : links) {
        neighbours[a] |= CellBit(b);
        neighbours[b] |= CellBit(a);
    }
    return neighbours;
}

// Every cell but `covered` opened; the counts shown are (opened cell, count)
// pairs, 0 elsewhere.
inline VisiblePosition OpenedBut(CellSet covered, const CellPairs& counts) {
    VisiblePosition position;
    // The complement also sets bits that belong to no cell; the mask drops them.
    position.Opened = AllCells & ~covered;
    for (auto [cell, count] : counts) {
        position.Count[cell] = count;
    }
    return position;
}

inline std::string CellList(CellSet set) {
    std::string text = "{";
    // Subtracting one and ANDing clears the lowest set bit: 10100 & 10011 leaves 10000. Cells
    // therefore come out lowest first, and an empty set gives "{}".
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

}  // namespace zandvonk::test_support
