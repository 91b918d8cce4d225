// The shortest proof that a covered cell is safe.
//
// A set of numbers proves cell c safe when every placement of mines on their
// covered cells that meets all of them leaves c free. A proof must hold a
// number next to c; the others that can matter are the numbers sharing a
// covered cell with those. Small sets are tried first, as a player reasons:
// one number, then two side by side, then three. The candidates of a cell
// are at most a dozen on real boards, so this takes some hundreds of tiny
// counts per cell at the most, once per hint; each small set may take only
// ShortProofWork steps, so a hostile adjacency cannot make it crawl.

#include "solver/safe_proof.h"

#include <span>
#include <vector>

#include "solver/component_search.h"
#include "solver/group_count.h"
#include "solver/mine_odds.h"

namespace zandvonk {
namespace {

constexpr int32_t ShortProof = 3;  // numbers at most in a proof searched set by set
constexpr int64_t ShortProofWork = 20000;

struct Number {
    int32_t cell;  // the opened cell showing it
    CountConstraint count;
};

std::vector<Number> Numbers(const NeighbourSets& neighbours, const VisiblePosition& position) {
    std::vector<Number> numbers;
    const CellSet covered = AllCells & ~position.Opened;
    for (CellSet rest = position.Opened & AllCells; rest != 0; rest &= rest - 1) {
        const int32_t c = LowestCell(rest);
        if ((neighbours[c] & covered) != 0) {
            numbers.push_back({c, CountConstraint{neighbours[c] & covered, position.Count[c]}});
        }
    }
    return numbers;
}

// Whether the numbers leave cell free in every placement that meets them.
bool Proves(std::span<const Number* const> numbers, int32_t cell, int32_t mines,
            int64_t workBound) {
    std::vector<CountConstraint> counts;
    CellSet cells = 0;
    for (const Number* number : numbers) {
        counts.push_back(number->count);
        cells |= number->count.Cells;
    }
    if (!HasCell(cells, cell)) {
        return false;
    }
    int64_t workLeft = workBound;
    GroupCount count;
    if (!CountGroup(cells, counts, std::min(mines, CellsIn(cells)), workLeft, count)) {
        return false;
    }
    bool any = false;
    for (int32_t k = 0; k <= count.MaxMines; ++k) {
        any = any || count.Ways[k] != 0;
        if (count.MinedWays[k][cell] != 0) {
            return false;
        }
    }
    return any;
}

CellSet CellsOf(std::span<const Number* const> numbers) {
    CellSet cells = 0;
    for (const Number* number : numbers) {
        cells |= CellBit(number->cell);
    }
    return cells;
}

// The numbers that can matter to cell: those next to it, and those sharing
// a covered cell with them.
std::vector<const Number*> Candidates(const std::vector<Number>& numbers, int32_t cell) {
    CellSet near = 0;
    for (const Number& number : numbers) {
        near |= HasCell(number.count.Cells, cell) ? number.count.Cells : 0;
    }
    std::vector<const Number*> candidates;
    for (const Number& number : numbers) {
        if ((number.count.Cells & near) != 0) {
            candidates.push_back(&number);
        }
    }
    return candidates;
}

// The smallest set of at most ShortProof candidates that proves cell safe;
// 0 when none does.
CellSet ShortestProof(const std::vector<const Number*>& candidates, int32_t cell, int32_t mines,
                      int32_t size) {
    const std::size_t n = candidates.size();
    std::vector<std::size_t> pick(static_cast<std::size_t>(size));
    // Every set of `size` candidates, in lexicographic order of positions.
    for (std::size_t i = 0; i < pick.size(); ++i) {
        pick[i] = i;
    }
    if (pick.size() > n) {
        return 0;
    }
    std::vector<const Number*> chosen(pick.size());
    for (;;) {
        for (std::size_t i = 0; i < pick.size(); ++i) {
            chosen[i] = candidates[pick[i]];
        }
        if (Proves(chosen, cell, mines, ShortProofWork)) {
            return CellsOf(chosen);
        }
        std::size_t i = pick.size();
        while (i > 0 && pick[i - 1] == n - pick.size() + i - 1) {
            --i;
        }
        if (i == 0) {
            return 0;
        }
        ++pick[i - 1];
        for (std::size_t j = i; j < pick.size(); ++j) {
            pick[j] = pick[j - 1] + 1;
        }
    }
}

// The numbers of cell's group: linked to it through shared covered cells.
std::vector<const Number*> GroupOf(const std::vector<Number>& numbers, int32_t cell) {
    CellSet cells = CellBit(cell);
    std::vector<const Number*> group;
    std::vector<bool> taken(numbers.size(), false);
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            if (!taken[j] && (numbers[j].count.Cells & cells) != 0) {
                taken[j] = true;
                cells |= numbers[j].count.Cells;
                group.push_back(&numbers[j]);
                grown = true;
            }
        }
    }
    return group;
}

}  // namespace

SafeProof FindSafeCell(const NeighbourSets& neighbours, const VisiblePosition& position,
                       int32_t mines, CellSet knownSafe) {
    SafeProof proof;
    if (const CellSet free = knownSafe & ~position.Opened & AllCells; free != 0) {
        return SafeProof{LowestCell(free), 0, false};
    }
    const MineOdds odds = CountMineOdds(neighbours, position, mines);
    const CellSet safe = CertainlySafe(odds, position);
    if (safe == 0) {
        return proof;
    }
    const std::vector<Number> numbers = Numbers(neighbours, position);
    for (int32_t size = 1; size <= ShortProof; ++size) {
        for (CellSet rest = safe; rest != 0; rest &= rest - 1) {
            const int32_t cell = LowestCell(rest);
            const CellSet counts = ShortestProof(Candidates(numbers, cell), cell, mines, size);
            if (counts != 0) {
                return SafeProof{cell, counts, false};
            }
        }
    }
    for (CellSet rest = safe; rest != 0; rest &= rest - 1) {
        const int32_t cell = LowestCell(rest);
        const std::vector<const Number*> group = GroupOf(numbers, cell);
        if (Proves(group, cell, mines, OddsWorkBound)) {
            return SafeProof{cell, CellsOf(group), false};
        }
    }
    // Only the total of mines settles it: every number shown takes part.
    CellSet all = 0;
    for (const Number& number : numbers) {
        all |= CellBit(number.cell);
    }
    return SafeProof{LowestCell(safe), all, true};
}

}  // namespace zandvonk
