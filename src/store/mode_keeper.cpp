/*
 * Loads and saves one mode file, remembering in base_ the list last loaded, read or written,
 * against which the next save merges other games' times.
 */
#include "store/mode_keeper.h"

#include <utility>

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

WriteResult ModeKeeper::Save(ModeRecord& mode, int32_t& highlightRank) {
    std::optional<ScoreList> scoresRead;
    WriteResult result = UpdateModeFile(
        path_,
        [&](const std::optional<ScoreList>& read, ModeRecord& record) {
            // A newer game's file, now or at the start, is not ours to write.
            newer_ = newer_ || IsNewerModeFile(path_);
            // Stays set until the next Load, even if the file is replaced meanwhile.
            if (newer_) {
                return false;
            }
            scoresRead = read;
            MergeSavedBestTimes(base_, mode.Scores, highlightRank, read);
            record = mode;
            return true;
        },
        wait_);
    // After a wait given up or a newer file, scoresRead is still empty and base_ stays.
    RebaseBestTimes(base_, mode.Scores, scoresRead, result.Outcome);
    return result;
}

}  // namespace zandvonk
