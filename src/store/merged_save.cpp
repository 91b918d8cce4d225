#include "store/merged_save.h"

#include "store/best_times_merge.h"

namespace zandvonk {

std::optional<SaveError> SaveMergedBestTimes(ScoreList& base, ScoreList& scores,
                                             int32_t& highlightRank,
                                             const std::optional<ScoreList>& onDisk,
                                             const std::function<WriteResult()>& write) {
    // 1. The times other games saved since this one last read or wrote.
    if (onDisk) {
        const MergedBestTimes merged = MergeBestTimes(base, scores, *onDisk);
        scores = merged.Scores;
        if (merged.RankOfOurs.Contains(highlightRank)) {
            highlightRank = merged.RankOfOurs[highlightRank];
        }
    }

    // 2. The whole file.
    const WriteResult result = write();

    // 3. What the file holds now is the next save's base.
    if (result.Outcome == WriteOutcome::Written) {
        base = scores;
    } else if (onDisk) {
        base = *onDisk;
    }
    if (result.Outcome == WriteOutcome::Failed) {
        return result.Error;
    }
    return std::nullopt;
}

}  // namespace zandvonk
