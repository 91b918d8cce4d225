#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/store_record.h"
#include "store/image_file.h"

namespace zandvonk {

// One save of a file that holds a best-times list, which other games started
// in the same folder may save to as well (MergeBestTimes):
//  1. onDisk is the list in the file now, std::nullopt when the file cannot
//     be read; when another game has saved since base, its times are merged
//     into scores, with highlightRank (1..10, else left as it is) following
//     its entry;
//  2. write puts scores into the file, with whatever else the file holds;
//  3. base becomes what the file holds afterwards: scores when it was
//     written, else what was read from it, and when nothing could be read,
//     whatever it held before.
// Returns why when the write failed, and std::nullopt when it was written
// or left alone.
std::optional<SaveError> SaveMergedBestTimes(ScoreList& base, ScoreList& scores,
                                             int32_t& highlightRank,
                                             const std::optional<ScoreList>& onDisk,
                                             const std::function<WriteResult()>& write);

}  // namespace zandvonk
