#include "game_state/focus_direction.h"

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

}  // namespace

int32_t CellInDirection(const TBoard& board, const CellArray<TFieldPoint>& LabelPoints,
                        int32_t from, Arrow arrow) {
    const TFieldPoint origin = LabelPoints[from];
    int32_t best = from;
    // The cosine of the angle off the arrow: larger is straighter, and only
    // a positive one lies within 90 degrees.
    double bestCosine = 0;
    double bestDistance = MinSearchStart;
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (j == from || board.Adjacent[from][j] != 1) {
            continue;
        }
        const TFieldPoint target = LabelPoints[j];
        const double along = Along({target.X - origin.X, target.Y - origin.Y}, arrow);
        if (!(along > 0)) {
            continue;
        }
        const double distance = Distance(origin, target);
        const double cosine = along / distance;
        if (cosine > bestCosine || (cosine == bestCosine && distance < bestDistance)) {
            best = j;
            bestCosine = cosine;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace zandvonk
