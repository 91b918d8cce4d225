// Certainly safe and certainly mined cells of a position, exactly.
//
// Contract. The input is the board's adjacency (cells only), the set of
// opened cells with the count each shows, and the number of mines, all of
// which lie on covered cells. A placement agrees with the position when it
// puts exactly that many mines on covered cells and gives every opened cell
// its count. The result names each covered cell that is free in every
// agreeing placement (Safe) and each that is mined in every one (Mined):
// sound and complete, with the total number of mines taken into account, for
// every position and without any budget or give-up. A position no placement
// agrees with (Consistent false) has empty sets. Flags and question marks
// play no part; the caller passes them as covered cells.
//
// Method.
// 1. Every opened cell with covered neighbours is a count over those cells.
// 2. Counts that settle their cells alone (none left to place, or as many
//    mines as cells) are applied until none does; this only fixes cells
//    every agreeing placement fixes the same way.
// 3. The undecided cells that some count touches fall into groups linked by
//    shared counts. Each group is enumerated on its own (component_search):
//    for every number k of mines it can hold, the cells mined in some of its
//    placements with k mines and those free in some.
// 4. The covered cells no count touches form one pool; any k of its cells
//    can be mined, for each k from 0 to its size.
// 5. A choice of k per group and for the pool is realisable exactly when the
//    k add up to the mines still unplaced. For each group the sums the other
//    groups and the pool can reach are built from prefix and suffix sets of
//    reachable sums (bit s: s mines), so a group's k is kept only if the rest
//    can make up the difference. A cell is certain when no kept k of its
//    group allows the other value.
//
// Cost. Steps 1, 2, 4 and 5 are a few passes over at most 42 words. Only
// the enumeration of step 3 grows with the position. It has no budget: it
// always runs to the end, so no position is given up on and none is answered
// by a guess. It remembers the states it has explored, so its cost is the
// number of distinct states rather than the number of placements
// (component_search.cpp). On generated boards the hardest positions found
// take some tens of microseconds.

#include <array>
#include <bit>
#include <cassert>

#include "solver/component_search.h"
#include "solver/solver.h"

namespace zandvonk {
namespace {

using CountSet = uint64_t;  // bit s: a total of s mines is reachable

// Every sum a + b with a in `left`, b in `right`, up to `limit`.
CountSet Sums(CountSet left, CountSet right, CountSet limit) {
    CountSet sums = 0;
    for (CountSet rest = left; rest != 0; rest &= rest - 1) {
        sums |= right << std::countr_zero(rest);
    }
    return sums & limit;
}

}  // namespace

SolveResult SolvePosition(const NeighbourSets& neighbours, const VisiblePosition& position,
                          int32_t mines) {
    assert(mines >= 0 && mines <= CellCount);
    const CellSet covered = AllCells & ~position.Opened;

    // 1. The counts over covered cells.
    std::array<CountConstraint, CellCount> counts;
    int32_t countTotal = 0;
    CellSet touched = 0;
    for (CellSet rest = position.Opened & AllCells; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        const CellSet cells = neighbours[c] & covered;
        const int32_t need = position.Count[c];
        if (need < 0 || need > CellsIn(cells)) {
            return {};
        }
        if (cells != 0) {
            counts[countTotal++] = CountConstraint{cells, need};
            touched |= cells;
        }
    }

    // 2. Counts that settle their cells on their own, until none is left.
    CellSet safe = 0;
    CellSet mined = 0;
    for (bool changed = true; changed;) {
        changed = false;
        int32_t kept = 0;
        for (int32_t j = 0; j < countTotal; ++j) {
            CountConstraint count = counts[j];
            count.Need -= CellsIn(count.Cells & mined);
            count.Cells &= ~(safe | mined);
            const int32_t size = CellsIn(count.Cells);
            if (count.Need < 0 || count.Need > size) {
                return {};
            }
            if (count.Need == 0) {
                safe |= count.Cells;
                changed = changed || size > 0;
            } else if (count.Need == size) {
                mined |= count.Cells;
                changed = true;
            } else {
                counts[kept++] = count;
            }
        }
        countTotal = kept;
    }
    const int32_t remaining = mines - CellsIn(mined);
    if (remaining < 0) {
        return {};
    }
    const CountSet limit = (CountSet{2} << remaining) - 1;

    // 3. Groups of undecided cells joined by counts, each enumerated.
    std::array<MineCountTable, CellCount> tables;
    int32_t groupTotal = 0;
    std::array<CountConstraint, CellCount> groupCounts;
    const CellSet undecided = touched & ~(safe | mined);
    for (CellSet rest = undecided; rest != 0; ++groupTotal) {
        CellSet group = CellBit(LowestCell(rest));
        for (CellSet before = 0; before != group;) {
            before = group;
            for (int32_t j = 0; j < countTotal; ++j) {
                if ((counts[j].Cells & group) != 0) {
                    group |= counts[j].Cells;
                }
            }
        }
        int32_t groupCountTotal = 0;
        for (int32_t j = 0; j < countTotal; ++j) {
            if ((counts[j].Cells & group) != 0) {
                groupCounts[groupCountTotal++] = counts[j];
            }
        }
        SearchComponent(group,
                        std::span<const CountConstraint>(groupCounts.data(),
                                                         static_cast<std::size_t>(groupCountTotal)),
                        remaining, tables[groupTotal]);
        rest &= ~group;
    }

    // 4. The pool: covered cells no count touches.
    const CellSet pool = covered & ~touched;
    const int32_t poolSize = CellsIn(pool);
    const CountSet poolCounts = ((CountSet{2} << poolSize) - 1) & limit;

    // 5. Combine by mine count. before[i]: sums of groups 0..i-1; after[i]:
    // sums of groups i.. and the pool.
    std::array<CountSet, CellCount + 1> before;
    std::array<CountSet, CellCount + 1> after;
    before[0] = 1;
    for (int32_t i = 0; i < groupTotal; ++i) {
        before[i + 1] = Sums(before[i], tables[i].Feasible, limit);
    }
    after[groupTotal] = poolCounts;
    for (int32_t i = groupTotal - 1; i >= 0; --i) {
        after[i] = Sums(tables[i].Feasible, after[i + 1], limit);
    }
    if ((after[0] >> remaining & 1) == 0) {
        return {};
    }

    CellSet maybeMined = 0;
    CellSet maybeSafe = 0;
    for (int32_t i = 0; i < groupTotal; ++i) {
        const CountSet others = Sums(before[i], after[i + 1], limit);
        for (CountSet rest = tables[i].Feasible; rest != 0; rest &= rest - 1) {
            const int32_t k = std::countr_zero(rest);
            if (others >> (remaining - k) & 1) {
                maybeMined |= tables[i].MinedSomewhere[k];
                maybeSafe |= tables[i].SafeSomewhere[k];
            }
        }
    }
    for (CountSet rest = poolCounts; rest != 0; rest &= rest - 1) {
        const int32_t k = std::countr_zero(rest);
        if (before[groupTotal] >> (remaining - k) & 1) {
            maybeMined |= k > 0 ? pool : 0;
            maybeSafe |= k < poolSize ? pool : 0;
        }
    }

    const CellSet unsettled = undecided | pool;
    SolveResult result;
    result.Consistent = true;
    result.Safe = safe | (unsettled & ~maybeMined);
    result.Mined = mined | (unsettled & ~maybeSafe);
    return result;
}

}  // namespace zandvonk
