/*
 * Finds the certain cells of a position by collecting what is possible. The constructor turns each
 * opened cell into a Count and splits the covered cells into frontier_ and pool_. Run starts the
 * recursion in Try, which decides one frontier cell per level and hands each full choice to Check.
 * Check only ever adds to maybeMined_ and maybeSafe_, so Run must read them after Try has
 * returned.
 */
#include "support/brute_force.h"

#include <vector>

namespace zandvonk::test_support {
namespace {

struct Count {
    CellSet cells;
    int32_t need;
};

class BruteForce {
public:
    BruteForce(const NeighbourSets& neighbours, const VisiblePosition& position, int32_t mines)
        : mines_(mines) {
        const CellSet covered = AllCells & ~position.Opened;
        for (int32_t c = 1; c <= CellCount; ++c) {
            if (HasCell(position.Opened, c)) {
                counts_.push_back({neighbours[c] & covered, position.Count[c]});
            }
        }
        frontier_ = Frontier(neighbours, position);
        pool_ = covered & ~frontier_;
        for (int32_t c = 1; c <= CellCount; ++c) {
            if (HasCell(frontier_, c)) {
                cells_.push_back(c);
            }
        }
    }

    SolveResult Run() {
        Try(0, 0, 0);
        SolveResult result;
        result.Consistent = agreeing_;
        // With no agreeing set both masks are still empty, and the differences below would make
        // every covered cell safe and mined at once.
        if (agreeing_) {
            const CellSet covered = frontier_ | pool_;
            result.Safe = covered & ~maybeMined_;
            result.Mined = covered & ~maybeSafe_;
        }
        return result;
    }

private:
    void Try(std::size_t next, CellSet mined, int32_t placed) {
        if (next == cells_.size()) {
            Check(mined, placed);
            return;
        }
        Try(next + 1, mined, placed);
        // A count with more mines than it shows stays broken whatever comes
        // after, so that set and every larger one are skipped.
        const CellSet withMine = mined | CellBit(cells_[next]);
        // With mines_ not negative, the first test also keeps inPool in Check from falling below
        // zero.
        if (placed < mines_ && !Exceeded(withMine)) {
            Try(next + 1, withMine, placed + 1);
        }
    }

    bool Exceeded(CellSet mined) const {
        for (const Count& count : counts_) {
            if (CellsIn(count.cells & mined) > count.need) {
                return true;
            }
        }
        return false;
    }

    void Check(CellSet mined, int32_t placed) {
        // Exceeded drops only overfull counts, so a set that leaves a count short gets this far
        // and is turned away here.
        for (const Count& count : counts_) {
            if (CellsIn(count.cells & mined) != count.need) {
                return;
            }
        }
        // With 10 mines, 7 of them placed and 4 pool cells, inPool is 3 and the pool joins both
        // masks; with 3 pool cells it joins only maybeMined_.
        const int32_t inPool = mines_ - placed;
        if (inPool > CellsIn(pool_)) {
            return;
        }
        agreeing_ = true;
        maybeMined_ |= mined;
        maybeSafe_ |= frontier_ & ~mined;
        if (inPool > 0) {
            maybeMined_ |= pool_;
        }
        if (inPool < CellsIn(pool_)) {
            maybeSafe_ |= pool_;
        }
    }

    int32_t mines_;
    std::vector<Count> counts_;
    std::vector<int32_t> cells_;
    CellSet frontier_ = 0;
    CellSet pool_ = 0;
    bool agreeing_ = false;
    CellSet maybeMined_ = 0;
    CellSet maybeSafe_ = 0;
};

}  // namespace

CellSet Frontier(const NeighbourSets& neighbours, const VisiblePosition& position) {
    CellSet frontier = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (HasCell(position.Opened, c)) {
            frontier |= neighbours[c];
        }
    }
    return frontier & AllCells & ~position.Opened;
}

SolveResult BruteForceSolve(const NeighbourSets& neighbours, const VisiblePosition& position,
                            int32_t mines) {
    return BruteForce(neighbours, position, mines).Run();
}

}  // namespace zandvonk::test_support
