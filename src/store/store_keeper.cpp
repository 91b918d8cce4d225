#include "store/store_keeper.h"

#include <memory>
#include <utility>

#include "store/best_times_merge.h"
#include "store/store_file.h"

namespace zandvonk {

StoreKeeper::StoreKeeper(std::filesystem::path path) : path_(std::move(path)) {
    ResetScores(base_);
}

void StoreKeeper::Load(TStoreRecord& store) {
    LoadStore(store, path_);
    base_ = store.Scores;
}

std::optional<std::string> StoreKeeper::Save(ScoreList& scores,
                                             const RangeArray<TMinefield, 1, SlotCount>& slots,
                                             int32_t& highlightRank) {
    // 1. The times other games saved since this one last read or wrote.
    const std::optional<ScoreList> onDisk = ReadStoredScores(path_);
    if (onDisk) {
        const MergedBestTimes merged = MergeBestTimes(base_, scores, *onDisk);
        scores = merged.Scores;
        if (merged.RankOfOurs.Contains(highlightRank)) {
            highlightRank = merged.RankOfOurs[highlightRank];
        }
    }

    // 2. The whole record, slots and all.
    auto record = std::make_unique<TStoreRecord>();
    record->Scores = scores;
    record->Slots = slots;
    const WriteResult result = WriteStoreFile(*record, path_);

    // 3. The file now holds our list; or, when it was not written, still
    // what was read from it, and when nothing could be read, whatever it
    // held before.
    if (result.Outcome == WriteOutcome::Written) {
        base_ = scores;
    } else if (onDisk) {
        base_ = *onDisk;
    }
    if (result.Outcome == WriteOutcome::Failed) {
        return result.Error;
    }
    return std::nullopt;
}

}  // namespace zandvonk
