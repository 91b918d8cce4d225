#pragma once

#include <atomic>

#include "generator/nearby_cell.h"
#include "generator/spaced_seeds.h"
#include "model/board.h"
#include "model/random_source.h"

namespace zandvonk {

// The cells of one attempt's seeds points[1..42], built in index order until
// one has an edge of MinEdgeLength or less. True when none has: cells then
// holds every cell, and the attempt is accepted.
bool BuildAttemptCells(const SiteArray<TFieldPoint>& points, NearbyWalk& walk,
                       CellArray<CellOutline>& cells);

// An accepted attempt's cells put into board as GenerateBoard leaves it:
// polygons, counts, adjacency, the mirror images of seed 42 in Points[-3..0],
// the vertex merge, and Ready = 1. board.Points[1..42] hold the seeds.
void CompleteBoard(const CellArray<CellOutline>& cells, TMinefield& board);

// BoardGenerator::GenerateBoard on one thread, faster: the seed spacing is
// tested through a grid and the cells are walked over their nearby sites.
// Every accept or reject decision, every accepted board (bit for bit) and
// the random source's state after each board are those of BoardGenerator.
class FastBoardGenerator {
public:
    // A SeededRandom's draws are inlined; any other source works the same.
    bool GenerateBoard(RandomSource& random, const std::atomic<bool>& stop);
    bool GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop);

    // One attempt: the seeds into WorkBoard.Points, then the cells; true when
    // it is accepted. CompleteBoard() then finishes WorkBoard.
    bool TryAttempt(RandomSource& random);
    bool TryAttempt(SeededRandom& random);
    void CompleteBoard();

    // Attempts made by the last GenerateBoard call.
    int LastAttempts = 0;

    TMinefield WorkBoard;

private:
    template <typename Source>
    bool Generate(Source& random, const std::atomic<bool>& stop);

    SeedGrid grid_;
    NearbyWalk walk_;
    CellArray<CellOutline> cells_;
};

}  // namespace zandvonk
