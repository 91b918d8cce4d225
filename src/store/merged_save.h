#pragma once

#include <cstdint>
#include <optional>

#include "model/store_record.h"
#include "store/image_file.h"

namespace zandvonk {

// One save of a file that holds a best-times list, which other games started
// in the same folder may save to as well (MergeBestTimes), made in the
// file's locked update (UpdateStoreFile, UpdateModeFile):
//  1. under the lock, MergeSavedBestTimes: scoresRead is the list in the file
//     now, std::nullopt when the file cannot be used; when another game has
//     saved since base, its times are merged into scores, with
//     highlightRank (1..10, else left as it is) following its entry;
//  2. the update writes scores into the file, with whatever else it holds;
//  3. after it, RebaseBestTimes: base becomes what the file holds
//     afterwards: scores when it was written, else what was read from it,
//     and when nothing could be read, whatever it held before.
void MergeSavedBestTimes(const ScoreList& base, ScoreList& scores, int32_t& highlightRank,
                         const std::optional<ScoreList>& scoresRead);
void RebaseBestTimes(ScoreList& base, const ScoreList& scores,
                     const std::optional<ScoreList>& scoresRead, WriteOutcome outcome);

}  // namespace zandvonk
