#include "store/mode_keeper.h"

#include <utility>

#include "store/merged_save.h"
#include "store/mode_file.h"

namespace zandvonk {

ModeKeeper::ModeKeeper(std::filesystem::path path) : path_(std::move(path)) {
    ResetScores(base_);
}

void ModeKeeper::Load(ModeRecord& mode) {
    LoadModeFile(mode, path_);
    base_ = mode.Scores;
}

std::optional<std::string> ModeKeeper::Save(ModeRecord& mode, int32_t& highlightRank) {
    return SaveMergedBestTimes(base_, mode.Scores, highlightRank, ReadStoredModeScores(path_),
                               [&] { return WriteModeFile(mode, path_); });
}

}  // namespace zandvonk
