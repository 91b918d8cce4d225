#include "store/mode_keeper.h"

#include <utility>

#include "store/file_lock.h"
#include "store/merged_save.h"
#include "store/mode_file.h"

namespace zandvonk {

ModeKeeper::ModeKeeper(std::filesystem::path path, LockWait wait)
    : path_(std::move(path)), wait_(std::move(wait)) {
    ResetScores(base_);
}

void ModeKeeper::Load(ModeRecord& mode) {
    LoadModeFile(mode, path_);
    base_ = mode.Scores;
    newer_ = IsNewerModeFile(path_);
}

std::optional<SaveError> ModeKeeper::Save(ModeRecord& mode, int32_t& highlightRank) {
    const FileLock lock(path_, wait_);
    if (lock.GaveUp()) {
        return SaveError::LockBusy();
    }
    // A newer game's file, now or at the start, is not ours to write.
    newer_ = newer_ || IsNewerModeFile(path_);
    if (newer_) {
        return std::nullopt;
    }
    return SaveMergedBestTimes(base_, mode.Scores, highlightRank, ReadStoredModeScores(path_),
                               [&] { return WriteModeFile(mode, path_); });
}

}  // namespace zandvonk
