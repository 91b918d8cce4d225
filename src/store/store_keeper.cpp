/*
 * Merges the best times on disk into this game's own at each save, measured against base_, which
 * Load sets and Save brings up to date afterwards.
 */
#include "store/store_keeper.h"

#include <utility>

#include "store/merged_save.h"
#include "store/store_file.h"

namespace zandvonk {

StoreKeeper::StoreKeeper(std::filesystem::path path, LockWait wait)
    : path_(std::move(path)), wait_(std::move(wait)) {
    ResetScores(base_);
}

void StoreKeeper::Load(TStoreRecord& store) {
    LoadStore(store, path_);
    base_ = store.Scores;
}

WriteResult StoreKeeper::Save(ScoreList& scores, const RangeArray<TMinefield, 1, SlotCount>& slots,
                              int32_t& highlightRank) {
    // Kept outside the lambda because the new base can only be settled once the update's outcome
    // is known; it stays empty when the change never runs or the file cannot be used.
    std::optional<ScoreList> scoresRead;
    WriteResult result = UpdateStoreFile(
        path_,
        [&](const std::optional<ScoreList>& read, TStoreRecord& record) {
            scoresRead = read;
            MergeSavedBestTimes(base_, scores, highlightRank, read);
            // The whole record, slots and all.
            record.Scores = scores;
            record.Slots = slots;
            return true;
        },
        wait_);
    RebaseBestTimes(base_, scores, scoresRead, result.Outcome);
    return result;
}

}  // namespace zandvonk
