#pragma once

#include <cstdint>
#include <filesystem>

#include "model/mode_record.h"
#include "store/file_lock.h"
#include "store/image_file.h"

namespace zandvonk {

// The mode file of one running game, kept as StoreKeeper keeps the store
// file: other games started in the same folder may save their times without
// guessing to it as well, so each save merges them in. The option is each
// game's own; the last save has its way.
class ModeKeeper {
public:
    // wait is how long each save waits for the lock (FileLock).
    explicit ModeKeeper(std::filesystem::path path, LockWait wait = {});

    const std::filesystem::path& Path() const { return path_; }

    // LoadModeFile, and the best times read (or the defaults) become the base.
    void Load(ModeRecord& mode);

    // One save in the file's locked update (UpdateModeFile): merges into
    // mode.Scores the times other games saved since this one last read or
    // wrote the file, with highlightRank following its entry, then writes
    // the whole record, and returns what WriteModeFile returns. A file of a
    // newer version (IsNewerModeFile), found at Load or at any save, is
    // never written in this run: LeftAlone. When the wait for the lock gave
    // up, nothing is written: Failed with LockBusy.
    WriteResult Save(ModeRecord& mode, int32_t& highlightRank);

private:
    std::filesystem::path path_;
    LockWait wait_;
    ScoreList base_;
    bool newer_ = false;
};

}  // namespace zandvonk
