/*
 * Places mines and plays them by reasoning, over and over on the same state, until one play wins.
 */
#include "solver/placement_search.h"

#include "game_state/mine_placement.h"

namespace zandvonk {

PlacementSearch SearchPlacement(GameState& state, RandomSource& random, int32_t maxAttempts,
                                const std::function<bool()>& goOn) {
    const NeighbourSets neighbours = MakeNeighbourSets(state.GameBoard);
    PlacementSearch search;
    while (search.Attempts < maxAttempts) {
        // The first placement skips goOn, so a Stopped result still carries a Start and a Play.
        if (search.Attempts > 0 && goOn && !goOn()) {
            search.End = SearchEnd::Stopped;
            return search;
        }
        search.Start = PlaceMinesAroundStart(state, random);
        ++search.Attempts;
        search.Play = PlayByReasoning(state, neighbours, search.Start);
        if (search.Play.Won) {
            search.End = SearchEnd::Found;
            return search;
        }
    }
    // With maxAttempts at 0 the loop never runs, and Attempts stays 0.
    search.End = SearchEnd::AttemptsUsed;
    return search;
}

}  // namespace zandvonk
