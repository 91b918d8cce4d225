#include "game_state/focus_direction.h"

#include <algorithm>

#include "model/constants.h"
#include "model/geometry.h"

namespace zandvonk {

namespace {

// How far d goes along the arrow. Written per arrow rather than as a dot
// product, so that a move straight along an axis compares exactly.
double Along(TFieldPoint d, Arrow arrow) {
    switch (arrow) {
        case Arrow::Left:
            return -d.X;
        case Arrow::Right:
            return d.X;
        case Arrow::Up:
            return d.Y;
        case Arrow::Down:
            return -d.Y;
    }
    return 0;
}

// The rule's order: the larger cosine is the smaller angle.
bool Straighter(const DirectionCandidate& a, const DirectionCandidate& b) {
    if (a.Cosine != b.Cosine) {
        return a.Cosine > b.Cosine;
    }
    if (a.Distance != b.Distance) {
        return a.Distance < b.Distance;
    }
    return a.Cell < b.Cell;
}

}  // namespace

std::vector<DirectionCandidate> CandidatesInDirection(const TBoard& board,
                                                      const CellArray<TFieldPoint>& LabelPoints,
                                                      int32_t from, Arrow arrow) {
    const TFieldPoint origin = LabelPoints[from];
    std::vector<DirectionCandidate> candidates;
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (j == from || board.Adjacent[from][j] != 1) {
            continue;
        }
        const TFieldPoint target = LabelPoints[j];
        const double along = Along({target.X - origin.X, target.Y - origin.Y}, arrow);
        const double distance = Distance(origin, target);
        const double cosine = along / distance;
        // Also false for points that are not numbers or infinitely far, so
        // such a point never takes part and the order stays well defined.
        if (!(along > 0) || !(cosine > 0)) {
            continue;
        }
        candidates.push_back({j, cosine, distance});
    }
    std::sort(candidates.begin(), candidates.end(), Straighter);
    return candidates;
}

int32_t CellInDirection(const TBoard& board, const CellArray<TFieldPoint>& LabelPoints,
                        int32_t from, Arrow arrow) {
    const std::vector<DirectionCandidate> candidates =
        CandidatesInDirection(board, LabelPoints, from, arrow);
    return candidates.empty() ? from : candidates.front().Cell;
}

}  // namespace zandvonk
