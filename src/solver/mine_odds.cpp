// Exact mine odds of a position.
//
// Method.
// 1. Every opened cell with covered neighbours is a count over them; the
//    covered cells the rules keep free are one more count, of 0.
// 2. The covered cells some count touches fall into groups linked by shared
//    counts; each group's placements are counted by their number of mines k
//    (group_count), with how many of them mine each cell.
// 3. The covered cells no count touches form one pool of u cells; any k of
//    them can hold mines, in C(u, k) ways.
// 4. A placement of the whole position is one placement per group plus the
//    pool's share, the numbers adding up to the mines. So the ways the other
//    groups hold s mines (a convolution over them, from prefix and suffix
//    tables), times C(u, mines - k - s) for the pool, weigh each of a
//    group's placements with k mines; a cell's count is the weighed sum over
//    the placements that mine it. A pool cell is mined in C(u - 1, m - 1)
//    of the pool's C(u, m) ways.
// Every number met is a count of distinct sets of at most ten of the 42
// cells, so below C(42, 10) < 2^31, and 64 bits hold every product exactly.

#include "solver/mine_odds.h"

#include <algorithm>
#include <vector>

#include "solver/component_search.h"
#include "solver/group_count.h"

namespace zandvonk {
namespace {

// Ways by number of mines, 0..MineCount.
using WaysByMines = IndexArray<uint64_t, MineCount + 1>;

uint64_t Choose(int32_t n, int32_t k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    uint64_t result = 1;
    for (int32_t i = 1; i <= k; ++i) {
        result = result * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
    }
    return result;
}

WaysByMines NoMinesOnly() {
    WaysByMines ways{};
    ways[0] = 1;
    return ways;
}

// The ways two disjoint sets of cells hold s mines together, up to `limit`.
WaysByMines Convolve(const WaysByMines& a, const WaysByMines& b, int32_t limit) {
    WaysByMines sum{};
    for (int32_t i = 0; i <= limit; ++i) {
        for (int32_t j = 0; i + j <= limit; ++j) {
            sum[i + j] += a[i] * b[j];
        }
    }
    return sum;
}

struct Position {
    std::vector<CountConstraint> counts;
    CellSet covered = 0;
    CellSet touched = 0;
};

// 1. The counts; false when one shows more than its cells can hold.
bool GatherCounts(const NeighbourSets& neighbours, const VisiblePosition& visible,
                  Position& position) {
    position.covered = AllCells & ~visible.Opened;
    for (CellSet rest = visible.Opened & AllCells; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        const CellSet cells = neighbours[c] & position.covered;
        const int32_t need = visible.Count[c];
        if (need < 0 || need > CellsIn(cells)) {
            return false;
        }
        if (cells != 0) {
            position.counts.push_back(CountConstraint{cells, need});
            position.touched |= cells;
        }
    }
    return true;
}

struct Group {
    CellSet cells = 0;
    std::vector<CountConstraint> counts;
    GroupCount count;
};

// 2. The groups: counts sharing a cell belong together.
std::vector<Group> MakeGroups(const std::vector<CountConstraint>& counts) {
    std::vector<Group> groups;
    std::vector<bool> taken(counts.size(), false);
    for (std::size_t first = 0; first < counts.size(); ++first) {
        if (taken[first]) {
            continue;
        }
        Group group;
        group.cells = counts[first].Cells;
        for (bool grown = true; grown;) {
            grown = false;
            for (std::size_t j = first; j < counts.size(); ++j) {
                if (!taken[j] && (counts[j].Cells & group.cells) != 0) {
                    taken[j] = true;
                    group.cells |= counts[j].Cells;
                    group.counts.push_back(counts[j]);
                    grown = true;
                }
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace

MineOdds CountMineOdds(const NeighbourSets& neighbours, const VisiblePosition& visible,
                       int32_t mines, CellSet knownSafe, int64_t workBound) {
    MineOdds odds;
    Position position;
    if (mines < 0 || mines > MineCount || !GatherCounts(neighbours, visible, position)) {
        return odds;
    }
    if (const CellSet free = knownSafe & position.covered; free != 0) {
        position.counts.push_back(CountConstraint{free, 0});
        position.touched |= free;
    }
    std::vector<Group> groups = MakeGroups(position.counts);
    int64_t workLeft = workBound;
    for (Group& group : groups) {
        const int32_t most = std::min(mines, CellsIn(group.cells));
        if (!CountGroup(group.cells, group.counts, most, workLeft, group.count)) {
            odds.Bounded = true;
            return odds;
        }
    }
    // 3. The pool.
    const int32_t pool = CellsIn(position.covered & ~position.touched);
    // 4. before[i]: the groups before i together; after[i]: those from i on.
    const std::size_t n = groups.size();
    std::vector<WaysByMines> before(n + 1, NoMinesOnly());
    std::vector<WaysByMines> after(n + 1, NoMinesOnly());
    for (std::size_t i = 0; i < n; ++i) {
        before[i + 1] = Convolve(before[i], groups[i].count.Ways, mines);
    }
    for (std::size_t i = n; i-- > 0;) {
        after[i] = Convolve(groups[i].count.Ways, after[i + 1], mines);
    }
    for (int32_t s = 0; s <= mines; ++s) {
        odds.Placements += before[n][s] * Choose(pool, mines - s);
    }
    if (odds.Placements == 0) {
        return odds;
    }
    odds.Consistent = true;
    for (std::size_t i = 0; i < n; ++i) {
        const WaysByMines others = Convolve(before[i], after[i + 1], mines);
        const GroupCount& count = groups[i].count;
        for (int32_t k = 0; k <= count.MaxMines; ++k) {
            uint64_t weight = 0;
            for (int32_t s = 0; k + s <= mines; ++s) {
                weight += others[s] * Choose(pool, mines - k - s);
            }
            for (CellSet rest = groups[i].cells; rest != 0; rest &= rest - 1) {
                const int32_t c = LowestCell(rest);
                odds.MinedIn[c] += count.MinedWays[k][c] * weight;
            }
        }
    }
    uint64_t poolCellMined = 0;
    for (int32_t s = 0; s < mines; ++s) {
        poolCellMined += before[n][s] * Choose(pool - 1, mines - s - 1);
    }
    for (CellSet rest = position.covered & ~position.touched; rest != 0; rest &= rest - 1) {
        odds.MinedIn[LowestCell(rest)] = poolCellMined;
    }
    return odds;
}

double MineChance(const MineOdds& odds, int32_t c) {
    if (!odds.Consistent) {
        return 0.0;
    }
    return static_cast<double>(odds.MinedIn[c]) / static_cast<double>(odds.Placements);
}

int32_t MinePercent(const MineOdds& odds, int32_t c) {
    if (!odds.Consistent || odds.MinedIn[c] == 0) {
        return 0;
    }
    if (odds.MinedIn[c] == odds.Placements) {
        return 100;
    }
    // round(100 m / p) with halves upwards, in whole numbers; an uncertain
    // cell never shows as certain either way.
    const uint64_t rounded = (200 * odds.MinedIn[c] + odds.Placements) / (2 * odds.Placements);
    return std::clamp(static_cast<int32_t>(rounded), 1, 99);
}

CellSet CertainlySafe(const MineOdds& odds, const VisiblePosition& position) {
    CellSet safe = 0;
    if (!odds.Consistent) {
        return safe;
    }
    for (CellSet rest = AllCells & ~position.Opened; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        safe |= odds.MinedIn[c] == 0 ? CellBit(c) : 0;
    }
    return safe;
}

}  // namespace zandvonk
