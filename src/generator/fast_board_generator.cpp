// The attempt loop of BoardGenerator::GenerateBoard over the faster seed draw
// and cell walk. A cell depends only on the seeds, so which cell rejects an
// attempt, and in which order cells are looked at, cannot change whether the
// attempt is rejected. A rejected attempt leaves nothing in the board that an
// accepted one does not overwrite, so its cells are kept aside and only an
// accepted attempt's are written into the board, with the adjacency and the
// mirror images of seed 42 that the full construction leaves behind.
#include "generator/fast_board_generator.h"

#include "generator/vertex_merge.h"

namespace zandvonk {

namespace {

// A cell away from the borders has more neighbours than one against them
// and so more often an edge too short (three in ten against one in five).
// Looking at those cells first gives most attempts up after fewer cells
// (3.5 instead of 4.2 on average, 7 % fewer instructions for the walk,
// though such a cell costs more to walk).
constexpr double InlandMargin = 100.0;

bool Inland(TFieldPoint seed) {
    return seed.X >= InlandMargin && seed.X <= FieldWidth - InlandMargin &&
           seed.Y >= InlandMargin && seed.Y <= FieldHeight - InlandMargin;
}

}  // namespace

bool BuildAttemptCells(const SiteArray<TFieldPoint>& points, NearbyWalk& walk,
                       CellArray<CellOutline>& cells) {
    walk.SetSeeds(points);
    for (const bool inland : {true, false}) {
        for (int c = 1; c <= CellCount; ++c) {
            if (Inland(points[c]) == inland && walk.HasShortEdge(c, cells[c])) {
                return false;
            }
        }
    }
    return true;
}

void CompleteBoard(const CellArray<CellOutline>& cells, TMinefield& board) {
    for (int i = FirstSite; i <= LastSite; ++i) {
        board.Adjacent[i].Fill(0);
    }
    for (int c = 1; c <= CellCount; ++c) {
        const CellOutline& cell = cells[c];
        // Zeros beyond the count, which HasShortEdge leaves alone.
        TPolygon& polygon = board.Polygons[c];
        for (int k = 0; k < MaxVertices; ++k) {
            polygon[k] = k < cell.VertexCount ? cell.Polygon[k] : TFieldPoint{};
        }
        board.VertexCounts[c] = cell.VertexCount;
        for (int k = 0; k < cell.VertexCount; ++k) {
            const SiteIndex g = cell.Neighbours[k];
            board.Adjacent[c][g] = 1;
            board.Adjacent[g][c] = 1;
        }
    }
    // The scratch entries hold what SortNeighbours of the last cell left.
    const TFieldPoint S = board.Points[CellCount];
    board.Points[BorderRight] = {2.0 * FieldWidth - S.X, S.Y};
    board.Points[BorderBottom] = {S.X, -S.Y};
    board.Points[BorderLeft] = {-S.X, S.Y};
    board.Points[BorderTop] = {S.X, 2.0 * FieldHeight - S.Y};
    MergeVertices(board);
    board.Ready = 1;
}

bool FastBoardGenerator::GenerateBoard(RandomSource& random, const std::atomic<bool>& stop) {
    return Generate(random, stop);
}

bool FastBoardGenerator::GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop) {
    return Generate(random, stop);
}

template <typename Source>
bool FastBoardGenerator::Generate(Source& random, const std::atomic<bool>& stop) {
    LastAttempts = 0;
    for (;;) {
        ++LastAttempts;
        const bool accepted = TryAttempt(random);
        // Before the acceptance, as in the full construction.
        if (stop.load()) {
            return false;
        }
        if (accepted) {
            CompleteBoard();
            return true;
        }
    }
}

bool FastBoardGenerator::TryAttempt(RandomSource& random) {
    grid_.PlaceSeeds(random, WorkBoard.Points);
    return BuildAttemptCells(WorkBoard.Points, walk_, cells_);
}

bool FastBoardGenerator::TryAttempt(SeededRandom& random) {
    grid_.PlaceSeeds(random, WorkBoard.Points);
    return BuildAttemptCells(WorkBoard.Points, walk_, cells_);
}

void FastBoardGenerator::CompleteBoard() {
    zandvonk::CompleteBoard(cells_, WorkBoard);
}

}  // namespace zandvonk
