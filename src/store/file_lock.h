#pragma once

#include <chrono>
#include <filesystem>

#include "store/posix_file.h"

namespace zandvonk {

// Games started in one folder save into the same files, and each save reads
// the file, changes what it read and writes it back; two such saves at once
// would lose one game's change. A FileLock held around each read-modify-write
// makes the games take turns.
//
// The lock is an advisory flock(2) on the folder that holds the file, after
// the file's links as a save follows them (FollowLinks), so every file in a
// folder shares one lock. Not on the file itself: a save renames a new file
// over it, and a lock on the old one would guard nothing. Nor on a lock file
// beside it, which would be one more file in the player's folder, and in a
// shared folder one that another user may own or replace with a link. The
// folder is there whenever its files can be written, and a folder that
// takes no new file (where the save writes in place) can still be locked.
//
// Held only for one save: never across a dialog, and never nested (a second
// FileLock for the same folder waits for the first like any other game). A lock that cannot be had
// within the patience (another game stuck, or someone else holding it on
// purpose), or not at all (a folder this user cannot read, a file system
// without flock), is given up, and the save goes on without it rather than
// hang the game.
class FileLock {
public:
    static constexpr std::chrono::milliseconds Patience{1000};

    explicit FileLock(const std::filesystem::path& file,
                      std::chrono::milliseconds patience = Patience);
    // Releases the lock.
    ~FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return held_; }

private:
    FileHandle folder_;
    bool held_ = false;
};

}  // namespace zandvonk
