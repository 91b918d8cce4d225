// Certainly safe and certainly mined cells of a position, exactly.
//
// Contract. The input is the board's adjacency (cells only), the set of
// opened cells with the count each shows, and the number of mines, all of
// which lie on covered cells. A placement agrees with the position when it
// puts exactly that many mines on covered cells and gives every opened cell
// its count. The result names each covered cell that is free in every
// agreeing placement (Safe) and each that is mined in every one (Mined):
// sound, and complete with the total number of mines taken into account for
// every position whose search stays within SearchWorkBound steps, which is
// every position of a real board by far. A position no placement agrees with
// (Consistent false) has empty sets. Flags and question marks play no part;
// the caller passes them as covered cells.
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
// the enumeration of step 3 grows with the position. It remembers the states
// it has explored, so its cost is the number of distinct states rather than
// the number of placements (component_search.cpp); on generated boards the
// hardest positions found take some tens of microseconds. An adjacency that
// no board has (a damaged or hostile store file) can still make that number
// explode, so all groups of one call share SearchWorkBound steps. A group
// whose search meets the bound is taken as if its counts said nothing, like
// the pool of step 4: none of its cells is certain by them, every cell still
// reported is certain, and Bounded says that it happened.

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

// The counts of a position over their covered cells.
struct Counts {
    IndexArray<CountConstraint, CellCount> items;
    int32_t total = 0;
    CellSet touched = 0;  // covered cells some count is over
};

// The cells every agreeing placement fixes the same way without a search.
struct Settled {
    CellSet safe = 0;
    CellSet mined = 0;
};

// The groups of step 3, each with the placements of its own cells.
struct Groups {
    IndexArray<MineCountTable, CellCount> tables;
    int32_t total = 0;
    bool bounded = false;  // some group met the bound and was taken as unknown
    int32_t work = 0;      // search steps done
};

// 1. The counts over covered cells; false when one shows more than it can.
bool GatherCounts(const NeighbourSets& neighbours, const VisiblePosition& position, CellSet covered,
                  Counts& counts) {
    for (CellSet rest = position.Opened & AllCells; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        const CellSet cells = neighbours[c] & covered;
        const int32_t need = position.Count[c];
        if (need < 0 || need > CellsIn(cells)) {
            return false;
        }
        if (cells != 0) {
            counts.items[counts.total++] = CountConstraint{cells, need};
            counts.touched |= cells;
        }
    }
    return true;
}

// 2. Applies the counts that settle their cells on their own (none left to
// place, or as many mines as cells) until none does, and keeps the others
// over their undecided cells; false when one can no longer be met.
bool SettleCounts(Counts& counts, Settled& settled) {
    for (bool changed = true; changed;) {
        changed = false;
        int32_t kept = 0;
        for (int32_t j = 0; j < counts.total; ++j) {
            CountConstraint count = counts.items[j];
            count.Need -= CellsIn(count.Cells & settled.mined);
            count.Cells &= ~(settled.safe | settled.mined);
            const int32_t size = CellsIn(count.Cells);
            if (count.Need < 0 || count.Need > size) {
                return false;
            }
            if (count.Need == 0) {
                settled.safe |= count.Cells;
                changed = changed || size > 0;
            } else if (count.Need == size) {
                settled.mined |= count.Cells;
                changed = true;
            } else {
                counts.items[kept++] = count;
            }
        }
        counts.total = kept;
    }
    return true;
}

// The group of undecided cells that `first` belongs to: every cell a count
// shares with it, and so on.
CellSet GroupOf(int32_t first, const Counts& counts) {
    CellSet group = CellBit(first);
    for (CellSet before = 0; before != group;) {
        before = group;
        for (int32_t j = 0; j < counts.total; ++j) {
            if ((counts.items[j].Cells & group) != 0) {
                group |= counts.items[j].Cells;
            }
        }
    }
    return group;
}

// What a group's counts allow when they are left out: any k of its cells
// mined, as for the pool.
void TakeAsUnknown(CellSet group, int32_t remaining, MineCountTable& table) {
    const int32_t size = CellsIn(group);
    const int32_t most = size < remaining ? size : remaining;
    table.Feasible = (CountSet{2} << most) - 1;
    for (int32_t k = 0; k <= most; ++k) {
        table.MinedSomewhere[k] = k > 0 ? group : 0;
        table.SafeSomewhere[k] = k < size ? group : 0;
    }
}

// 3. Splits the undecided cells into groups joined by counts and enumerates
// each, all of them within SearchWorkBound steps together.
void EnumerateGroups(const Counts& counts, CellSet undecided, int32_t remaining, Groups& groups) {
    IndexArray<CountConstraint, CellCount> groupCounts;
    int32_t workLeft = SearchWorkBound;
    for (CellSet rest = undecided; rest != 0; ++groups.total) {
        const CellSet group = GroupOf(LowestCell(rest), counts);
        int32_t groupCountTotal = 0;
        for (int32_t j = 0; j < counts.total; ++j) {
            if ((counts.items[j].Cells & group) != 0) {
                groupCounts[groupCountTotal++] = counts.items[j];
            }
        }
        const std::span<const CountConstraint> constraints(
            groupCounts.data(), static_cast<std::size_t>(groupCountTotal));
        MineCountTable& table = groups.tables[groups.total];
        if (!SearchComponent(group, constraints, remaining, workLeft, table)) {
            TakeAsUnknown(group, remaining, table);
            groups.bounded = true;
        }
        rest &= ~group;
    }
    groups.work = SearchWorkBound - workLeft;
}

// 5. The cells that some placement of the whole position mines, and those
// that some placement leaves free, over the groups and the pool; false when
// no choice of mines per group and pool adds up to `remaining`.
bool CombineGroups(const Groups& groups, CellSet pool, int32_t remaining, CellSet& maybeMined,
                   CellSet& maybeSafe) {
    const CountSet limit = (CountSet{2} << remaining) - 1;
    const int32_t poolSize = CellsIn(pool);
    const CountSet poolCounts = ((CountSet{2} << poolSize) - 1) & limit;

    // before[i]: sums of groups 0..i-1; after[i]: sums of groups i.. and the pool.
    IndexArray<CountSet, CellCount + 1> before;
    IndexArray<CountSet, CellCount + 1> after;
    before[0] = 1;
    for (int32_t i = 0; i < groups.total; ++i) {
        before[i + 1] = Sums(before[i], groups.tables[i].Feasible, limit);
    }
    after[groups.total] = poolCounts;
    for (int32_t i = groups.total - 1; i >= 0; --i) {
        after[i] = Sums(groups.tables[i].Feasible, after[i + 1], limit);
    }
    if ((after[0] >> remaining & 1) == 0) {
        return false;
    }

    // A group's k counts if the other groups and the pool can make up the rest.
    for (int32_t i = 0; i < groups.total; ++i) {
        const MineCountTable& table = groups.tables[i];
        const CountSet others = Sums(before[i], after[i + 1], limit);
        for (CountSet rest = table.Feasible; rest != 0; rest &= rest - 1) {
            const int32_t k = std::countr_zero(rest);
            if (others >> (remaining - k) & 1) {
                maybeMined |= table.MinedSomewhere[k];
                maybeSafe |= table.SafeSomewhere[k];
            }
        }
    }
    for (CountSet rest = poolCounts; rest != 0; rest &= rest - 1) {
        const int32_t k = std::countr_zero(rest);
        if (before[groups.total] >> (remaining - k) & 1) {
            maybeMined |= k > 0 ? pool : 0;
            maybeSafe |= k < poolSize ? pool : 0;
        }
    }
    return true;
}

}  // namespace

SolveResult SolvePosition(const NeighbourSets& neighbours, const VisiblePosition& position,
                          int32_t mines) {
    assert(mines >= 0 && mines <= CellCount);
    const CellSet covered = AllCells & ~position.Opened;

    // 1. and 2. The counts, and the cells they settle on their own.
    Counts counts;
    Settled settled;
    if (!GatherCounts(neighbours, position, covered, counts) || !SettleCounts(counts, settled)) {
        return {};
    }
    const int32_t remaining = mines - CellsIn(settled.mined);
    if (remaining < 0) {
        return {};
    }

    // 3. Groups of undecided cells joined by counts, each enumerated.
    Groups groups;
    const CellSet undecided = counts.touched & ~(settled.safe | settled.mined);
    EnumerateGroups(counts, undecided, remaining, groups);

    // 4. The pool: covered cells no count touches.
    const CellSet pool = covered & ~counts.touched;

    // 5. Combine by mine count.
    CellSet maybeMined = 0;
    CellSet maybeSafe = 0;
    if (!CombineGroups(groups, pool, remaining, maybeMined, maybeSafe)) {
        return {};
    }

    const CellSet unsettled = undecided | pool;
    SolveResult result;
    result.Consistent = true;
    result.Safe = settled.safe | (unsettled & ~maybeMined);
    result.Mined = settled.mined | (unsettled & ~maybeSafe);
    result.Bounded = groups.bounded;
    result.SearchWork = groups.work;
    return result;
}

}  // namespace zandvonk
