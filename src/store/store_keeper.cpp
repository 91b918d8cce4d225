#include "store/store_keeper.h"

#include <memory>
#include <utility>

#include "store/file_lock.h"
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

std::optional<SaveError> StoreKeeper::Save(ScoreList& scores,
                                           const RangeArray<TMinefield, 1, SlotCount>& slots,
                                           int32_t& highlightRank) {
    // Another game's read-merge-write may not fall between ours.
    const FileLock lock(path_, wait_);
    if (lock.GaveUp()) {
        return SaveError::LockBusy();
    }
    // The whole record, slots and all.
    return SaveMergedBestTimes(base_, scores, highlightRank, ReadStoredScores(path_), [&] {
        auto record = std::make_unique<TStoreRecord>();
        record->Scores = scores;
        record->Slots = slots;
        return WriteStoreFile(*record, path_);
    });
}

}  // namespace zandvonk
