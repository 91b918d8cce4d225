#pragma once

#include <atomic>

#include "model/board.h"
#include "model/random_source.h"

namespace zandvonk {

// Builds one board at a time into WorkBoard, open to its callers, who take
// the board from there, and to the faster generators and the tests, which
// run its steps one by one: 42 spaced seeds, the Voronoi cell of each inside
// the field (the borders enter as mirror images of the seed), the adjacency
// of cells and borders, the rejection of boards with an edge of 6.0 or less,
// and the vertex merge.
//
// Exact double comparisons throughout; every minimum search scans upwards and
// replaces the best only on a strictly smaller value, so ties go to the
// lowest index.
class BoardGenerator {
public:
    // true: WorkBoard holds an accepted, merged board with Ready = 1.
    // false: stop was set; it is read once per attempt, after the cells.
    bool GenerateBoard(RandomSource& random, const std::atomic<bool>& stop);

    // One attempt's cells from the seeds in WorkBoard.Points: clears the
    // adjacency, then sorts the sites around each cell and builds it, in
    // index order. With stopAtShortEdge it gives up, as an attempt does, at
    // the first cell that brings the shortest edge to 6.0 or less, and the
    // cells after that one are not built.
    struct AttemptCells {
        double ShortestEdge;  // of the cells built
        int CellsBuilt;
    };
    AttemptCells BuildCells(bool stopAtShortEdge);

    // The steps of an attempt.
    void PlaceSeeds(RandomSource& random);
    void SortNeighbours(int c);
    void BuildCell(int c, double& shortest);
    void MergeVertices();

    // Attempts made by the last GenerateBoard call, for the tools and benchmarks.
    int LastAttempts = 0;

    TMinefield WorkBoard;
    SiteArray<SiteIndex> CandidateOrder;
    SiteArray<double> CandidateAngle;
};

}  // namespace zandvonk
