#include "game_state/opening.h"

#include "model/range_array.h"

namespace zandvonk {

namespace {

// The working mark of every cell while a region opens.
enum RegionMark : int32_t {
    OpenedFringe = -3,     // a numbered cell beside the region, opened
    Untouched = -2,        // mined, marked or open already: never touched
    FringeCandidate = -1,  // covered with a number: opens only beside the region
    Reachable = 0,         // covered with 0: joins the region when reached
    SpreadTo = 1,          // reached and opened
    Start = 2,             // the cell the region spreads from
};

// The region itself, from which the spread and the fringe go on.
bool InRegion(RegionMark mark) {
    return mark == Start || mark == SpreadTo;
}

}  // namespace

void OpenSafeCell(GameState& state, int32_t c) {
    state.CellState[c] = TCellState::csOpened;
    --state.SafeLeft;
    if (CountMinedNeighbours(state, c) == 0) {
        OpenRegion(state, c);
    }
}

void OpenRegion(GameState& state, int32_t a) {
    GameState& s = state;
    CellArray<RegionMark> W;
    // 1. Classify.
    for (int32_t i = 1; i <= CellCount; ++i) {
        if (s.Mined[i] || s.CellState[i] != TCellState::csCovered) {
            W[i] = Untouched;
        } else if (CountMinedNeighbours(s, i) > 0) {
            W[i] = FringeCandidate;
        } else {
            W[i] = Reachable;
        }
    }
    // 2. The start cell.
    W[a] = Start;
    // 3. Spread through zeros in whole passes until one changes nothing.
    bool changed = true;
    while (changed) {
        changed = false;
        for (int32_t i = 1; i <= CellCount; ++i) {
            if (!InRegion(W[i])) {
                continue;
            }
            for (int32_t j = 1; j <= CellCount; ++j) {
                if (W[j] == Reachable && IsNeighbour(s, i, j)) {
                    W[j] = SpreadTo;
                    s.CellState[j] = TCellState::csOpened;
                    --s.SafeLeft;
                    changed = true;
                }
            }
        }
    }
    // 4. The numbered fringe, one pass.
    for (int32_t i = 1; i <= CellCount; ++i) {
        if (!InRegion(W[i])) {
            continue;
        }
        for (int32_t j = 1; j <= CellCount; ++j) {
            if (IsNeighbour(s, i, j) && W[j] == FringeCandidate) {
                W[j] = OpenedFringe;
                s.CellState[j] = TCellState::csOpened;
                --s.SafeLeft;
            }
        }
    }
}

}  // namespace zandvonk
