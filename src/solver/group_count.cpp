// Counting the placements of one group.
//
// A depth-first search gives the group's cells a value one after another,
// in an order that finishes counts early: the cells of the first count, then
// the new cells of the next, and so on. After each value every count is
// checked for what it can still reach (no more mines than it shows, no fewer
// than it can still get), so a dead branch ends at the cell that killed it.
// A complete placement adds one way for its number of mines, and one to each
// of its mined cells. Groups in real play hold a few dozen placements at
// most; the work bound keeps a hostile adjacency from running on.

#include "solver/group_count.h"

#include <cassert>

namespace zandvonk {
namespace {

class GroupSearch {
public:
    GroupSearch(CellSet cells, std::span<const CountConstraint> constraints, int32_t maxMines,
                int64_t& workLeft, GroupCount& count)
        : constraints_(constraints), maxMines_(maxMines), workLeft_(workLeft), count_(count) {
        for (const CountConstraint& constraint : constraints) {
            AddCells(constraint.Cells & cells);
        }
        AddCells(cells);
        for (std::size_t j = 0; j < constraints.size(); ++j) {
            need_[static_cast<int>(j)] = constraints[j].Need;
            open_[static_cast<int>(j)] = CellsIn(constraints[j].Cells);
        }
    }

    bool Run() {
        count_ = GroupCount{};
        count_.MaxMines = maxMines_;
        return Place(0, 0, 0);
    }

private:
    void AddCells(CellSet cells) {
        for (CellSet rest = cells & ~ordered_; rest != 0; rest &= rest - 1) {
            order_[size_++] = LowestCell(rest);
        }
        ordered_ |= cells;
    }

    // Gives cells next.. a value, with `placed` mines in `mined` so far.
    bool Place(int32_t next, int32_t placed, CellSet mined) {
        if (--workLeft_ < 0) {
            return false;
        }
        if (next == size_) {
            Record(placed, mined);
            return true;
        }
        const int32_t cell = order_[next];
        if (Assign(cell, false) && !Place(next + 1, placed, mined)) {
            return false;
        }
        Unassign(cell, false);
        if (placed < maxMines_) {
            if (Assign(cell, true) && !Place(next + 1, placed + 1, mined | CellBit(cell))) {
                return false;
            }
            Unassign(cell, true);
        }
        return true;
    }

    // Gives cell its value in every count over it; false when a count can
    // no longer be met. Always undone by Unassign, met or not.
    bool Assign(int32_t cell, bool mine) {
        bool feasible = true;
        for (std::size_t j = 0; j < constraints_.size(); ++j) {
            if (!HasCell(constraints_[j].Cells, cell)) {
                continue;
            }
            const int i = static_cast<int>(j);
            --open_[i];
            need_[i] -= mine ? 1 : 0;
            feasible = feasible && need_[i] >= 0 && need_[i] <= open_[i];
        }
        return feasible;
    }

    void Unassign(int32_t cell, bool mine) {
        for (std::size_t j = 0; j < constraints_.size(); ++j) {
            if (HasCell(constraints_[j].Cells, cell)) {
                const int i = static_cast<int>(j);
                ++open_[i];
                need_[i] += mine ? 1 : 0;
            }
        }
    }

    void Record(int32_t placed, CellSet mined) {
        ++count_.Ways[placed];
        for (CellSet rest = mined; rest != 0; rest &= rest - 1) {
            ++count_.MinedWays[placed][LowestCell(rest)];
        }
    }

    std::span<const CountConstraint> constraints_;
    int32_t maxMines_;
    int64_t& workLeft_;
    GroupCount& count_;
    IndexArray<int32_t, CellCount> order_{};
    int32_t size_ = 0;
    CellSet ordered_ = 0;
    IndexArray<int32_t, CellCount> need_{};  // mines each count still needs
    IndexArray<int32_t, CellCount> open_{};  // its cells still without a value
};

}  // namespace

bool CountGroup(CellSet cells, std::span<const CountConstraint> constraints, int32_t maxMines,
                int64_t& workLeft, GroupCount& count) {
    assert(maxMines >= 0 && maxMines <= MineCount);
    assert(constraints.size() <= std::size_t{CellCount});
    GroupSearch search(cells, constraints, maxMines, workLeft, count);
    return search.Run();
}

}  // namespace zandvonk
