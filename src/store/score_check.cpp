/*
 * Repairs a best-times list in place, one entry at a time, then sorts the whole.
 */
#include "store/score_check.h"

#include <algorithm>

namespace zandvonk {

namespace {

bool IsControlByte(uint8_t c) {
    return c < 0x20 || c == 0x7F;
}

}  // namespace

void CheckScores(ScoreList& scores) {
    for (int r = 1; r <= ScoreCount; ++r) {
        TScoreEntry& entry = scores[r];
        if (entry.Seconds < 0 || entry.Seconds > UnfilledSeconds) {
            entry = TScoreEntry{};
            entry.SetName(DefaultName);
        }
        // Cut first, because the replacement below takes its end from this length.
        entry.NameLength = std::min<uint8_t>(entry.NameLength, MaxNameLength);
        std::replace_if(entry.NameChars.begin(), entry.NameChars.begin() + entry.NameLength,
                        IsControlByte, uint8_t{' '});
    }
    // Sorting comes last, since a replaced entry now has 999 seconds: 50, -3, 70 ends as 50, 70,
    // 999.
    std::stable_sort(
        scores.items.begin(), scores.items.end(),
        [](const TScoreEntry& a, const TScoreEntry& b) { return a.Seconds < b.Seconds; });
}

}  // namespace zandvonk
