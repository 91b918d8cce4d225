#pragma once

#include <cstdint>

#include "model/constants.h"
#include "solver/cell_set.h"
#include "solver/visible_position.h"

namespace zandvonk {

// The chance of a mine under each covered cell, as a player can know it.
//
// Every placement of the mines on the covered cells that gives each opened
// cell the count it shows is equally likely: the mines were placed at
// random and the counts are all the player has seen (flags and question
// marks are guesses, not evidence), but for cells the rules keep free (the
// start cell, which no mine is placed on). So the chance of cell c is the number
// of agreeing placements that mine c over the number of all agreeing
// placements. Both are whole numbers below C(42, 10), kept exactly.
struct MineOdds {
    bool Consistent = false;  // some placement agrees; every count is 0 otherwise
    // Some group of cells took more than OddsWorkBound steps to count (an
    // adjacency no real board has): the counts are left at 0.
    bool Bounded = false;
    uint64_t Placements = 0;        // placements that agree with the position
    CellArray<uint64_t> MinedIn{};  // of those, the ones that mine the cell
};

// The steps of counting one call may do (a step is one cell given a value
// in the search): far more than the hardest position met in play needs.
inline constexpr int64_t OddsWorkBound = 4000000;

// The odds of every covered cell of `position`, with `mines` mines on the
// covered cells other than those of knownSafe, in at most workBound steps.
// Opened cells get 0. Keeps no state between calls.
MineOdds CountMineOdds(const NeighbourSets& neighbours, const VisiblePosition& position,
                       int32_t mines = MineCount, CellSet knownSafe = 0,
                       int64_t workBound = OddsWorkBound);

// The chance of cell c in 0..1; 0 when the odds are not consistent.
double MineChance(const MineOdds& odds, int32_t c);

// The chance of cell c in whole per cent, rounded to the nearest, halves
// upwards, from the exact counts: 0 only for a certainly safe cell
// (below half a per cent shows as 1), 100 only for a certainly mined one.
int32_t MinePercent(const MineOdds& odds, int32_t c);

// The covered cells no agreeing placement mines.
CellSet CertainlySafe(const MineOdds& odds, const VisiblePosition& position);

}  // namespace zandvonk
