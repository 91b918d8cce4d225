// One board per call: attempts are repeated until one has no edge of 6.0 or
// less. The stop flag is looked at once per attempt, after its cells and
// before its acceptance, so a requested stop also drops a good attempt: the
// caller is shutting down and will not publish it.
#include "generator/board_generator.h"

#include "generator/generator_limits.h"

namespace zandvonk {

bool BoardGenerator::GenerateBoard(RandomSource& random, const std::atomic<bool>& stop) {
    LastAttempts = 0;
    for (;;) {
        ++LastAttempts;

        // 1. No edge seen yet.
        double shortest = MinSearchStart;

        // 2. Fresh seeds for every attempt.
        PlaceSeeds(random);

        // 3. No adjacency left over from an earlier attempt.
        for (int i = FirstSite; i <= LastSite; ++i) {
            WorkBoard.Adjacent[i].Fill(0);
        }

        // 4. One short edge condemns the attempt, so the rest is not built.
        for (int c = 1; c <= CellCount; ++c) {
            SortNeighbours(c);
            double e = MinSearchStart;
            BuildCell(c, e);
            if (e < shortest) {
                shortest = e;
            }
            if (shortest <= MinEdgeLength) {
                break;
            }
        }

        // 5. A stop request drops the attempt, good or not.
        if (stop.load()) {
            return false;
        }

        // 6. Rejected: draw all seeds anew.
        if (shortest <= MinEdgeLength) {
            continue;
        }

        // 7. Accepted: merge the corners and mark the board ready.
        MergeVertices();
        WorkBoard.Ready = 1;
        return true;
    }
}

}  // namespace zandvonk
