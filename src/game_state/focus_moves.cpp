#include "game_state/focus_moves.h"

#include <algorithm>
#include <vector>

namespace zandvonk {

namespace {

constexpr int Opposite(int arrow) {
    return arrow ^ 1;  // Left-Right, Up-Down
}

// One arrow of one cell sent to target.
struct Redirect {
    int32_t Cell = 0;
    int Arrow = 0;
    int32_t Target = 0;
};

// A change to try: one redirect, or two that link neighbours both ways.
struct Change {
    double Cost = 0;
    Redirect First;
    Redirect Second;  // Cell 0: none
};

// The cells that cell 1 reaches over moves, forwards or against them.
CellArray<bool> Reached(const FocusMoves& moves, bool backwards) {
    CellArray<bool> reached;
    reached.Fill(false);
    reached[1] = true;
    std::vector<int32_t> work = {1};
    while (!work.empty()) {
        const int32_t c = work.back();
        work.pop_back();
        for (int32_t d = 1; d <= CellCount; ++d) {
            if (reached[d]) {
                continue;
            }
            const auto& from = moves.To[backwards ? d : c];
            const int32_t to = backwards ? c : d;
            if (std::find(from.begin(), from.end(), to) != from.end()) {
                reached[d] = true;
                work.push_back(d);
            }
        }
    }
    return reached;
}

// How many cells lie in cell 1's strongly connected part.
int32_t StrongPartSize(const FocusMoves& moves) {
    const CellArray<bool> forwards = Reached(moves, false);
    const CellArray<bool> backwards = Reached(moves, true);
    int32_t size = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        size += forwards[c] && backwards[c] ? 1 : 0;
    }
    return size;
}

}  // namespace

FocusMoves ComputeFocusMoves(const TBoard& board, const CellArray<TFieldPoint>& LabelPoints) {
    // The rule's choice first; every other candidate is a possible mend.
    CellArray<IndexArray<std::vector<DirectionCandidate>, ArrowCount>> candidates;
    FocusMoves moves;
    for (int32_t c = 1; c <= CellCount; ++c) {
        for (int a = 0; a < ArrowCount; ++a) {
            candidates[c][a] = CandidatesInDirection(board, LabelPoints, c, Arrows[a]);
            moves.To[c][a] = candidates[c][a].empty() ? c : candidates[c][a].front().Cell;
        }
    }
    const FocusMoves rule = moves;

    // What sending c's arrow a to target costs against the rule's choice;
    // false when target is no candidate there.
    const auto costOf = [&](int32_t c, int a, int32_t target, double& cost) {
        for (const DirectionCandidate& k : candidates[c][a]) {
            if (k.Cell == target) {
                cost = candidates[c][a].front().Cosine - k.Cosine;
                return true;
            }
        }
        return false;
    };
    std::vector<Change> changes;
    for (int32_t c = 1; c <= CellCount; ++c) {
        for (int a = 0; a < ArrowCount; ++a) {
            for (const DirectionCandidate& k : candidates[c][a]) {
                const double single = candidates[c][a].front().Cosine - k.Cosine;
                if (k.Cell != rule.To[c][a]) {
                    changes.push_back({single, {c, a, k.Cell}, {}});
                }
                // The way back lies along the opposite arrow, at the same angle.
                double back = 0;
                if (costOf(k.Cell, Opposite(a), c, back)) {
                    changes.push_back({single + back, {c, a, k.Cell}, {k.Cell, Opposite(a), c}});
                }
            }
        }
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& x, const Change& y) { return x.Cost < y.Cost; });

    // Mend until one part holds every cell; every change taken enlarges it,
    // so this ends after at most CellCount changes.
    int32_t size = StrongPartSize(moves);
    while (size < CellCount) {
        bool enlarged = false;
        for (const Change& change : changes) {
            FocusMoves tried = moves;
            tried.To[change.First.Cell][change.First.Arrow] = change.First.Target;
            if (change.Second.Cell != 0) {
                tried.To[change.Second.Cell][change.Second.Arrow] = change.Second.Target;
            }
            const int32_t triedSize = StrongPartSize(tried);
            if (triedSize > size) {
                moves = tried;
                size = triedSize;
                enlarged = true;
                break;
            }
        }
        if (!enlarged) {
            break;
        }
    }

    for (int32_t c = 1; c <= CellCount; ++c) {
        for (int a = 0; a < ArrowCount; ++a) {
            moves.Mended += moves.To[c][a] != rule.To[c][a] ? 1 : 0;
        }
    }
    return moves;
}

bool AllCellsReachable(const FocusMoves& moves) {
    return StrongPartSize(moves) == CellCount;
}

}  // namespace zandvonk
