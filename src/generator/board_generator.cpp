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

        // Fresh seeds for every attempt.
        PlaceSeeds(random);

        // Their cells, given up at the first short edge.
        const double shortest = BuildCells(true).ShortestEdge;

        // A stop request drops the attempt, good or not.
        if (stop.load()) {
            return false;
        }

        // Rejected: draw all seeds anew.
        if (shortest <= MinEdgeLength) {
            continue;
        }

        // Accepted: merge the corners and mark the board ready.
        MergeVertices();
        WorkBoard.Ready = 1;
        return true;
    }
}

BoardGenerator::AttemptCells BoardGenerator::BuildCells(bool stopAtShortEdge) {
    // No edge seen yet, and no adjacency left over from an earlier attempt.
    AttemptCells result{MinSearchStart, 0};
    for (int i = FirstSite; i <= LastSite; ++i) {
        WorkBoard.Adjacent[i].Fill(0);
    }
    // One short edge condemns the attempt, so the rest need not be built.
    for (int c = 1; c <= CellCount; ++c) {
        SortNeighbours(c);
        double e = MinSearchStart;
        BuildCell(c, e);
        ++result.CellsBuilt;
        if (e < result.ShortestEdge) {
            result.ShortestEdge = e;
        }
        if (stopAtShortEdge && result.ShortestEdge <= MinEdgeLength) {
            break;
        }
    }
    return result;
}

}  // namespace zandvonk
