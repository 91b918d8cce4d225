#include "store/merged_save.h"

#include "store/best_times_merge.h"

namespace zandvonk {

void MergeSavedBestTimes(const ScoreList& base, ScoreList& scores, int32_t& highlightRank,
                         const std::optional<ScoreList>& scoresRead) {
    // The times other games saved since this one last read or wrote.
    if (scoresRead) {
        const MergedBestTimes merged = MergeBestTimes(base, scores, *scoresRead);
        scores = merged.Scores;
        if (merged.RankOfOurs.Contains(highlightRank)) {
            highlightRank = merged.RankOfOurs[highlightRank];
        }
    }
}

void RebaseBestTimes(ScoreList& base, const ScoreList& scores,
                     const std::optional<ScoreList>& scoresRead, WriteOutcome outcome) {
    // What the file holds now is the next save's base.
    if (outcome == WriteOutcome::Written) {
        base = scores;
    } else if (scoresRead) {
        base = *scoresRead;
    }
}

}  // namespace zandvonk
