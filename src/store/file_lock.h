#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "store/posix_file.h"

namespace zandvonk {

// Games started in one folder save into the same files, and each save reads
// the file, changes what it read and writes it back; two such saves at once
// would lose one game's change. A FileLock held around each read-modify-write
// makes the games take turns.
//
// The lock is an advisory flock(2) on LockFileName, in the folder that holds
// the file after the file's links as a save follows them (FollowLinks), so
// every file in a folder shares one lock. Not on the file itself: a save
// renames a new file over it, and a lock on the old one would guard nothing.
// Nor on the folder, which anyone who may read it can lock, and so stall
// every save there. The lock file is the player's own (created without
// following links, mode 0600), so only the player's own games (and root) can
// hold it; the holder removes it before letting go, so the folder holds it
// only while a save runs, and a game that got a lock on a removed one tries
// again. A lock file that is not trusted (a link, another user's, open to
// others, not a plain file), or a folder that takes no new file, falls back
// to the folder's own lock.
//
// Held only for one save: never across a dialog, and never nested (a second
// FileLock for the same folder waits for the first like any other game).
// Another game's save may take long (a slow USB stick, a network folder), and
// saving past it would lose its change: so the lock is waited for as long as
// its holder holds it, which ends when the holder dies at the latest. Between
// tries, wait runs, and the wait ends (GaveUp) when it returns false. Only
// where no lock can exist at all (a folder this user cannot open, a file
// system without flock) does the save go on without one.
inline constexpr std::string_view LockFileName = "zandvonk.lock";

// Called between tries while another game holds the lock: true to go on
// waiting, false to give up. An empty one waits as long as the lock is held.
using LockWait = std::function<bool()>;

// A wait that gives up once timeout has passed since it was made.
LockWait WaitAtMost(std::chrono::milliseconds timeout);

class FileLock {
public:
    enum class State {
        Held,     // the turn is ours
        Missing,  // no lock can be had here: go on without
        GaveUp,   // another game still holds it: wait said to stop
    };

    explicit FileLock(const std::filesystem::path& file, const LockWait& wait = {});
    // Removes the lock file, then releases the lock.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State Result() const { return state_; }
    bool Held() const { return state_ == State::Held; }
    bool GaveUp() const { return state_ == State::GaveUp; }

private:
    // One attempt at the lock file; false when it is not to be used.
    bool LockTheLockFile(const std::filesystem::path& folder, const LockWait& wait);
    void LockTheFolder(const std::filesystem::path& folder, const LockWait& wait);
    // Waits for an exclusive flock on fd; false once wait gave up or when
    // there is no flock here (state_ says which).
    bool Acquire(int fd, const LockWait& wait);

    FileHandle handle_;
    std::filesystem::path lockFile_;  // empty when the folder is locked
    State state_ = State::Missing;
};

}  // namespace zandvonk
