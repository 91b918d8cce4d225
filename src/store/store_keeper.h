#pragma once

#include <cstdint>
#include <filesystem>

#include "model/board.h"
#include "model/range_array.h"
#include "model/store_record.h"
#include "store/file_lock.h"
#include "store/image_file.h"

namespace zandvonk {

// The store file of one running game, which other games started in the same
// folder may save to as well. It remembers the best times as they were when
// this game last read or wrote the file, the base that MergeBestTimes needs
// to tell the other games' new times from this game's own.
class StoreKeeper {
public:
    // wait is how long each save waits for the lock (FileLock).
    explicit StoreKeeper(std::filesystem::path path, LockWait wait = {});

    const std::filesystem::path& Path() const { return path_; }

    // LoadStore, and the best times read (or the defaults) become the base.
    void Load(TStoreRecord& store);

    // One save in the file's locked update (UpdateStoreFile): reads the
    // best times in the file again and, when another game has saved since,
    // merges them into scores, with highlightRank (1..10, else left as it
    // is) following its entry (MergeSavedBestTimes). Then writes scores and
    // slots as one store record, as WriteStoreFile does, and returns what it
    // returns. What the file holds afterwards is the next save's base. When
    // the wait for the lock gave up, nothing is read or written, and the
    // result is Failed with LockBusy.
    WriteResult Save(ScoreList& scores, const RangeArray<TMinefield, 1, SlotCount>& slots,
                     int32_t& highlightRank);

private:
    std::filesystem::path path_;
    LockWait wait_;
    ScoreList base_;
};

}  // namespace zandvonk
