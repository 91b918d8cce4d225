/*
 * Counts the placements of the mines that agree with a position, and for each cell those in which
 * it is mined, in two separate ways. EnumeratedOdds steps through the subsets of exactly `mines`
 * candidate cells and adds each one that meets the counts with weight 1. FrontierOdds walks only
 * sets of frontier cells and weighs each by the number of ways the pool can take the remaining
 * mines. Both sum into a MineOdds through Add, and Finish settles Consistent once the sums are
 * complete.
 */
#include "support/brute_force_odds.h"

#include <vector>

#include "support/brute_force.h"

namespace zandvonk::test_support {
namespace {

struct Count {
    CellSet cells;
    int32_t need;
};

std::vector<Count> CountsOf(const NeighbourSets& neighbours, const VisiblePosition& position) {
    std::vector<Count> counts;
    const CellSet covered = AllCells & ~position.Opened;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (HasCell(position.Opened, c)) {
            // Cells of knownSafe stay in the mask; the callers never put a mine on them, so they
            // count as free.
            counts.push_back({neighbours[c] & covered, position.Count[c]});
        }
    }
    return counts;
}

bool Meets(const std::vector<Count>& counts, CellSet mined) {
    for (const Count& count : counts) {
        if (CellsIn(count.cells & mined) != count.need) {
            return false;
        }
    }
    return true;
}

uint64_t Binomial(int32_t n, int32_t k) {
    // FrontierOdds relies on the zero for k = -1: with no mines left for the pool, no pool cell is
    // mined.
    if (k < 0 || k > n) {
        return 0;
    }
    // Pascal's triangle, row by row: no division to get wrong.
    std::vector<uint64_t> row(static_cast<std::size_t>(n) + 1, 0);
    row[0] = 1;
    for (int32_t i = 1; i <= n; ++i) {
        // Runs downwards so that row[j - 1] still belongs to the row before: for i = 2, 1 1 0
        // becomes 1 2 1, while going upwards would give 1 2 2.
        for (int32_t j = i; j > 0; --j) {
            row[static_cast<std::size_t>(j)] += row[static_cast<std::size_t>(j) - 1];
        }
    }
    return row[static_cast<std::size_t>(k)];
}

void Add(MineOdds& odds, CellSet mined, uint64_t ways) {
    odds.Placements += ways;
    for (int32_t c = 1; c <= CellCount; ++c) {
        odds.MinedIn[c] += HasCell(mined, c) ? ways : 0;
    }
}

void Finish(MineOdds& odds) {
    odds.Consistent = odds.Placements != 0;
    if (!odds.Consistent) {
        odds = MineOdds{};
    }
}

}  // namespace

MineOdds EnumeratedOdds(const NeighbourSets& neighbours, const VisiblePosition& position,
                        int32_t mines, CellSet knownSafe) {
    const std::vector<Count> counts = CountsOf(neighbours, position);
    std::vector<int32_t> cells;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (!HasCell(position.Opened | knownSafe, c)) {
            cells.push_back(c);
        }
    }
    MineOdds odds;
    // Every `mines`-element subset of cells, as increasing positions.
    const std::size_t k = static_cast<std::size_t>(mines);
    // A negative `mines` becomes a huge k and returns here too. With k = 0 the loop below tries
    // the empty set once and ends.
    if (k > cells.size()) {
        return odds;
    }
    std::vector<std::size_t> pick(k);
    for (std::size_t i = 0; i < k; ++i) {
        pick[i] = i;
    }
    for (;;) {
        CellSet mined = 0;
        for (std::size_t i : pick) {
            mined |= CellBit(cells[i]);
        }
        if (Meets(counts, mined)) {
            Add(odds, mined, 1);
        }
        // Finds the last pick that can still move up; those after it are at their ends. With 5
        // cells and k = 3, {0, 3, 4} has 4 and 3 at their ends, so 0 becomes 1 and the refill
        // gives {1, 2, 3}.
        std::size_t i = k;
        while (i > 0 && pick[i - 1] == cells.size() - k + i - 1) {
            --i;
        }
        if (i == 0) {
            break;
        }
        ++pick[i - 1];
        for (std::size_t j = i; j < k; ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
    Finish(odds);
    return odds;
}

MineOdds FrontierOdds(const NeighbourSets& neighbours, const VisiblePosition& position,
                      int32_t mines, CellSet knownSafe) {
    const std::vector<Count> counts = CountsOf(neighbours, position);
    const CellSet frontier = Frontier(neighbours, position) & ~knownSafe;
    const CellSet pool = AllCells & ~position.Opened & ~frontier & ~knownSafe;
    const int32_t poolSize = CellsIn(pool);
    std::vector<int32_t> cells;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (HasCell(frontier, c)) {
            cells.push_back(c);
        }
    }
    MineOdds odds;
    // Depth first over the frontier, dropping a set once it overfills a count.
    auto overfills = [&](CellSet mined) {
        for (const Count& count : counts) {
            if (CellsIn(count.cells & mined) > count.need) {
                return true;
            }
        }
        return false;
    };
    // An entry holds the index of the next frontier cell to decide and the mines chosen before it.
    std::vector<std::pair<std::size_t, CellSet>> stack{{0, 0}};
    while (!stack.empty()) {
        const auto [next, mined] = stack.back();
        stack.pop_back();
        if (next == cells.size()) {
            // With 10 mines, 8 of them on the frontier and 5 pool cells, rest is 2: the set weighs
            // C(5, 2) = 10 and each pool cell gains C(4, 1) = 4. A rest larger than the pool
            // weighs 0 and adds nothing.
            const int32_t rest = mines - CellsIn(mined);
            if (rest >= 0 && Meets(counts, mined)) {
                // The pool's sets of `rest` mines; each pool cell is in
                // C(poolSize - 1, rest - 1) of them.
                Add(odds, mined, Binomial(poolSize, rest));
                for (CellSet p = pool; p != 0; p &= p - 1) {
                    odds.MinedIn[LowestCell(p)] += Binomial(poolSize - 1, rest - 1);
                }
            }
            continue;
        }
        stack.push_back({next + 1, mined});
        const CellSet withMine = mined | CellBit(cells[next]);
        if (CellsIn(withMine) <= mines && !overfills(withMine)) {
            stack.push_back({next + 1, withMine});
        }
    }
    Finish(odds);
    return odds;
}

}  // namespace zandvonk::test_support
