#include "store/store_check.h"

#include <cmath>

#include "model/constants.h"
#include "store/score_check.h"

namespace zandvonk {

namespace {

// The cell construction puts vertices on the top and bottom borders with a Y
// that can miss 365 or 0 in the last bits; a board it built must not be thrown
// away for that, so vertices get a margin far above rounding and far below a
// pixel. Seeds are whole numbers well inside the field and get none.
constexpr double VertexMargin = 1e-6;

bool InField(const TFieldPoint& p, double margin) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && p.X >= -margin &&
           p.X <= FieldWidth + margin && p.Y >= -margin && p.Y <= FieldHeight + margin;
}

}  // namespace

bool IsSoundBoard(const TBoard& board) {
    for (int c = 1; c <= CellCount; ++c) {
        if (!InField(board.Points[c], 0.0)) {
            return false;
        }
        const int32_t n = board.VertexCounts[c];
        // A closed polygon needs three vertices, and the row keeps one entry
        // spare beyond the 45 the construction can produce.
        if (n < 3 || n > MaxVertices - 1) {
            return false;
        }
        for (int v = 0; v < n; ++v) {
            if (!InField(board.Polygons[c][v], VertexMargin)) {
                return false;
            }
        }
    }
    return true;
}

void CheckStoreContent(TStoreRecord& store) {
    CheckScores(store.Scores);
    for (int s = 1; s <= SlotCount; ++s) {
        TMinefield& slot = store.Slots[s];
        if (slot.Ready != 0) {
            slot.Ready = IsSoundBoard(slot) ? 1 : 0;
        }
    }
}

}  // namespace zandvonk
