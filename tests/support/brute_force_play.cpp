/*
 * Plays a game using only the cells that are certain in each position. OpenWithSpreading returns
 * the opened set grown by one click, and BruteForcePlayByReasoning turns that set into a shown
 * position, solves it, opens the Safe cells and repeats. It ends when every unmined cell is open,
 * or unwon when a round finds nothing safe.
 */
#include "support/brute_force_play.h"

#include <vector>

#include "support/brute_force.h"

namespace zandvonk::test_support {

CellSet OpenWithSpreading(const NeighbourSets& neighbours, CellSet mines, CellSet opened,
                          int32_t c) {
    std::vector<int32_t> work{c};
    opened |= CellBit(c);
    while (!work.empty()) {
        const int32_t cell = work.back();
        work.pop_back();
        if ((neighbours[cell] & mines) != 0) {
            continue;
        }
        for (CellSet rest = neighbours[cell] & ~opened; rest != 0; rest &= rest - 1) {
            // Marked when pushed, not when popped, so no cell enters the list twice.
            opened |= CellBit(LowestCell(rest));
            work.push_back(LowestCell(rest));
        }
    }
    return opened;
}

BruteForcePlay BruteForcePlayByReasoning(const NeighbourSets& neighbours, CellSet mines,
                                         int32_t start) {
    const CellSet safeCells = AllCells & ~mines;
    CellSet opened = OpenWithSpreading(neighbours, mines, 0, start);
    BruteForcePlay play;
    while (opened != safeCells) {
        const CellSet safe =
            BruteForceSolve(neighbours, ShownPosition(neighbours, opened, mines), CellsIn(mines))
                .Safe;
        if (safe == 0) {
            return play;
        }
        for (CellSet rest = safe; rest != 0; rest &= rest - 1) {
            // An earlier cell of the round may have spread over this one already; opening it again
            // adds nothing.
            opened = OpenWithSpreading(neighbours, mines, opened, LowestCell(rest));
        }
        ++play.Rounds;
    }
    play.Won = true;
    return play;
}

}  // namespace zandvonk::test_support
