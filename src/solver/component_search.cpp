#include "solver/component_search.h"

#include <bit>
#include <cassert>

#include "solver/explored_states.h"

// Depth-first enumeration of the mine placements of one group of cells.
//
// The cells are put in an order in which counts close early: each next cell
// comes from the count with the fewest cells still unplaced, preferring a
// count that is already under way. A cell's value is tried only if every
// count it belongs to can still be met: no more mines than it asks, and
// enough cells left for the rest. A count whose last cell is placed is then
// met exactly, so every complete placement the search reaches satisfies all
// counts, and every placement that satisfies them is reached (a branch is cut
// only when one of its counts is already broken). Only the budget of work
// (see Size) ends it sooner, and then it says so.
//
// What lies below a node depends only on its depth, the mines placed so far
// and what the counts under way still ask (a count not yet begun asks all it
// shows, a finished one is met), so in a large group such a state is explored
// once and its outcome (the numbers of further mines it can take) remembered.
// Each node records, for its cell, the totals of the group with which the
// cell can be free or mined. A state met again has recorded everything below
// it already, and the same way: the mines placed before it are part of the
// state, so the totals are too.
//
// Size. A group of fewer than RememberFrom cells has at most 2^12 nodes. In a
// larger one each remembered state is explored once; at one depth there are
// at most (maxMines + 1) times the product of (shown + 1) over the counts
// under way there. That product is small for the counts of a real board, but
// counts over arbitrary cells can make it astronomical, so the caller gives a
// budget of work, and the search stops when it is spent and says so. A node
// costs one step for itself and one for each count it checks or puts in its
// state key, so the budget follows the time a node takes, which grows with
// the counts its cell is in.

namespace zandvonk {
namespace {

using LocalSet = uint64_t;  // bit i: the i-th cell in search order
using Totals = ExploredStates::Totals;

// Below this many cells the plain search is quicker than looking states up.
constexpr int32_t RememberFrom = 12;
// A state key: 6 bits of depth, 6 of mines placed and 4 for each count under
// way, so at most 13 counts under way, each still asking at most 15 mines.
constexpr int32_t KeyCounts = 13;
constexpr int32_t KeyNeed = 15;
// The work of looking a state up and storing it, in counts checked: a
// probe of a table that may have outgrown the cache.
constexpr int32_t LookUpCost = 8;

class Search {
public:
    Search(CellSet cells, std::span<const CountConstraint> constraints, int32_t maxMines,
           int32_t workLeft)
        : maxMines_(maxMines), workLeft_(workLeft) {
        assert(constraints.size() <= std::size_t{CellCount});
        for (const CountConstraint& constraint : constraints) {
            cellsOf_[constraintCount_] = constraint.Cells;
            need_[constraintCount_] = constraint.Need;
            ++constraintCount_;
        }
        OrderCells(cells);
        PlanStateKeys();
    }

    int32_t WorkLeft() const { return workLeft_; }

    // False when the search spent its budget; the table is then unset.
    bool Run(MineCountTable& table) {
        for (int32_t i = 0; i < cellCount_; ++i) {
            safeTotals_[i] = 0;
            minedTotals_[i] = 0;
        }
        table.Feasible = Visit(0, 0, 0);
        if (cutOff_) {
            return false;
        }
        // Back from search order to cells, by total.
        for (int32_t k = 0; k <= maxMines_; ++k) {
            table.MinedSomewhere[k] = 0;
            table.SafeSomewhere[k] = 0;
        }
        for (int32_t i = 0; i < cellCount_; ++i) {
            for (Totals rest = minedTotals_[i]; rest != 0; rest &= rest - 1) {
                table.MinedSomewhere[std::countr_zero(rest)] |= CellBit(order_[i]);
            }
            for (Totals rest = safeTotals_[i]; rest != 0; rest &= rest - 1) {
                table.SafeSomewhere[std::countr_zero(rest)] |= CellBit(order_[i]);
            }
        }
        return true;
    }

private:
    void OrderCells(CellSet cells) {
        // Which constraints each cell is in.
        IndexArray<uint64_t, CellCount + 1> constraintsOfCell;
        for (CellSet rest = cells; rest != 0; rest &= rest - 1) {
            constraintsOfCell[LowestCell(rest)] = 0;
        }
        IndexArray<int32_t, CellCount> unplaced;
        for (int32_t j = 0; j < constraintCount_; ++j) {
            for (CellSet rest = cellsOf_[j]; rest != 0; rest &= rest - 1) {
                constraintsOfCell[LowestCell(rest)] |= uint64_t{1} << j;
            }
            unplaced[j] = CellsIn(cellsOf_[j]);
        }

        CellSet placed = 0;
        uint64_t started = 0;
        uint64_t open = (uint64_t{1} << constraintCount_) - 1;
        cellCount_ = 0;
        while (placed != cells) {
            // The count to close next: under way first, then fewest cells left.
            int32_t next = -1;
            for (uint64_t rest = open; rest != 0; rest &= rest - 1) {
                const int32_t j = std::countr_zero(rest);
                const bool better =
                    next < 0 || ((started >> j & 1) > (started >> next & 1)) ||
                    ((started >> j & 1) == (started >> next & 1) && unplaced[j] < unplaced[next]);
                if (better) {
                    next = j;
                }
            }
            assert(next >= 0);
            // Its cell that takes part in the most counts.
            int32_t cell = 0;
            int32_t most = -1;
            for (CellSet rest = cellsOf_[next] & ~placed; rest != 0; rest &= rest - 1) {
                const int32_t c = LowestCell(rest);
                const int32_t n = std::popcount(constraintsOfCell[c]);
                if (n > most) {
                    most = n;
                    cell = c;
                }
            }
            order_[cellCount_++] = cell;
            placed |= CellBit(cell);
            for (uint64_t rest = constraintsOfCell[cell]; rest != 0; rest &= rest - 1) {
                const int32_t j = std::countr_zero(rest);
                started |= uint64_t{1} << j;
                if (--unplaced[j] == 0) {
                    open &= ~(uint64_t{1} << j);
                }
            }
        }

        // The constraints over search positions, and each position's constraints.
        IndexArray<int32_t, CellCount + 1> position;
        for (int32_t i = 0; i < cellCount_; ++i) {
            position[order_[i]] = i;
            constraintsAt_[i] = constraintsOfCell[order_[i]];
        }
        for (int32_t j = 0; j < constraintCount_; ++j) {
            LocalSet local = 0;
            for (CellSet rest = cellsOf_[j]; rest != 0; rest &= rest - 1) {
                local |= LocalSet{1} << position[LowestCell(rest)];
            }
            localCells_[j] = local;
        }
    }

    // The counts under way before each position: some cells placed, some not.
    void PlanStateKeys() {
        remember_ = cellCount_ >= RememberFrom;
        for (int32_t d = 0; d < cellCount_; ++d) {
            const LocalSet placed = (LocalSet{1} << d) - 1;
            uint64_t underWay = 0;
            bool fits = true;
            for (int32_t j = 0; j < constraintCount_; ++j) {
                if ((localCells_[j] & placed) != 0 && (localCells_[j] & ~placed) != 0) {
                    underWay |= uint64_t{1} << j;
                    fits = fits && need_[j] <= KeyNeed;
                }
            }
            underWayAt_[d] = underWay;
            keyedAt_[d] = remember_ && fits && std::popcount(underWay) <= KeyCounts;
            // Fits runs twice, over the counts of this position.
            costAt_[d] = 1 + 2 * std::popcount(constraintsAt_[d]) +
                         (keyedAt_[d] ? LookUpCost + std::popcount(underWay) : 0);
        }
    }

    uint64_t StateKey(int32_t d, LocalSet mined, int32_t mineCount) const {
        uint64_t key = static_cast<uint64_t>(d) | static_cast<uint64_t>(mineCount) << 6;
        int32_t shift = 12;
        for (uint64_t rest = underWayAt_[d]; rest != 0; rest &= rest - 1, shift += 4) {
            const int32_t j = std::countr_zero(rest);
            const int32_t asked = need_[j] - std::popcount(localCells_[j] & mined);
            key |= static_cast<uint64_t>(asked) << shift;
        }
        return key;
    }

    // Whether every count of position d can still be met, with positions
    // 0..d placed and `mined` among them.
    bool Fits(int32_t d, LocalSet mined) const {
        const LocalSet unplaced = ~((LocalSet{2} << d) - 1);
        for (uint64_t rest = constraintsAt_[d]; rest != 0; rest &= rest - 1) {
            const int32_t j = std::countr_zero(rest);
            const int32_t have = std::popcount(localCells_[j] & mined);
            if (have > need_[j] || have + std::popcount(localCells_[j] & unplaced) < need_[j]) {
                return false;
            }
        }
        return true;
    }

    // Positions 0..d-1 placed with `mined` among them, mineCount mines; returns
    // the numbers of further mines with which the placement can be completed.
    // Once the budget is spent, every call returns at once and what it
    // returns means nothing.
    Totals Visit(int32_t d, LocalSet mined, int32_t mineCount) {
        const int32_t cost = d == cellCount_ ? 1 : costAt_[d];
        if (workLeft_ < cost) {
            cutOff_ = true;
            return 0;
        }
        workLeft_ -= cost;
        if (d == cellCount_) {
            return 1;
        }
        uint64_t key = 0;
        if (keyedAt_[d]) {
            key = StateKey(d, mined, mineCount);
            if (const Totals* outcome = explored_.Find(key)) {
                return *outcome;
            }
        }
        Totals free = 0;
        Totals withMine = 0;
        if (Fits(d, mined)) {
            free = Visit(d + 1, mined, mineCount);
        }
        if (cutOff_) {
            return 0;
        }
        const LocalSet minedHere = mined | LocalSet{1} << d;
        if (mineCount < maxMines_ && Fits(d, minedHere)) {
            withMine = Visit(d + 1, minedHere, mineCount + 1);
        }
        if (cutOff_) {
            return 0;
        }
        safeTotals_[d] |= free << mineCount;
        minedTotals_[d] |= withMine << (mineCount + 1);
        const Totals further = free | withMine << 1;
        if (keyedAt_[d]) {
            explored_.Add(key, further);
        }
        return further;
    }

    int32_t constraintCount_ = 0;
    int32_t maxMines_;
    int32_t workLeft_;
    bool cutOff_ = false;
    int32_t cellCount_ = 0;
    IndexArray<CellSet, CellCount> cellsOf_;  // by constraint
    IndexArray<int32_t, CellCount> need_;
    IndexArray<int32_t, CellCount> order_;  // search position -> cell
    IndexArray<uint64_t, CellCount> constraintsAt_;
    IndexArray<LocalSet, CellCount> localCells_;
    IndexArray<Totals, CellCount> safeTotals_;
    IndexArray<Totals, CellCount> minedTotals_;
    bool remember_ = false;
    IndexArray<uint64_t, CellCount> underWayAt_;
    IndexArray<bool, CellCount> keyedAt_;
    IndexArray<int32_t, CellCount> costAt_;  // work of a node at each position
    ExploredStates explored_;
};

}  // namespace

bool SearchComponent(CellSet cells, std::span<const CountConstraint> constraints, int32_t maxMines,
                     int32_t& workLeft, MineCountTable& table) {
    Search search(cells, constraints, maxMines, workLeft);
    const bool complete = search.Run(table);
    workLeft = search.WorkLeft();
    return complete;
}

}  // namespace zandvonk
