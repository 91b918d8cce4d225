#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "store/link_chain.h"

namespace zandvonk {

namespace {

// A save takes a few milliseconds, so a short wait between tries costs
// little and keeps the turns close.
constexpr std::chrono::milliseconds Retry{1};

// Only a plain file of this user's own that nobody else may open keeps the
// other users out of the turns.
bool IsTrustedLockFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0 &&
           info.st_nlink <= 1;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

LockWait WaitAtMost(std::chrono::milliseconds timeout) {
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    return [giveUp] { return std::chrono::steady_clock::now() < giveUp; };
}

FileLock::FileLock(const std::filesystem::path& file, const LockWait& wait) {
    const LinkChainEnd end = FollowLinks(file);
    const std::filesystem::path& target = end.Verdict == LinkVerdict::Followed ? end.File : file;
    const std::filesystem::path folder = FolderOf(target);
    if (!LockTheLockFile(folder, wait) && state_ == State::Missing) {
        LockTheFolder(folder, wait);
    }
}

FileLock::~FileLock() {
    if (state_ == State::Held && !lockFile_.empty()) {
        // Removed while still held: a game that opened it meanwhile has it
        // only after this, finds the name gone or another file's, and tries
        // again.
        ::unlink(lockFile_.c_str());
    }
}

bool FileLock::LockTheLockFile(const std::filesystem::path& folder, const LockWait& wait) {
    const std::filesystem::path path = folder / LockFileName;
    for (;;) {
        FileHandle handle(OpenFile(path, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                                   S_IRUSR | S_IWUSR));
        struct stat info {};
        if (!handle.IsOpen() || ::fstat(handle.Get(), &info) != 0 || !IsTrustedLockFile(info)) {
            return false;
        }
        if (!Acquire(handle.Get(), wait)) {
            return false;
        }
        // The previous holder may have removed it since it was opened (even
        // before the look at it): only the file under the name is the lock.
        struct stat now {};
        if (::lstat(path.c_str(), &now) == 0 && SameFile(now, info) && now.st_nlink == 1) {
            handle_ = std::move(handle);
            lockFile_ = path;
            return true;
        }
        state_ = State::Missing;
    }
}

void FileLock::LockTheFolder(const std::filesystem::path& folder, const LockWait& wait) {
    FileHandle handle(OpenFile(folder, O_RDONLY | O_DIRECTORY));
    if (handle.IsOpen() && Acquire(handle.Get(), wait)) {
        handle_ = std::move(handle);
    }
}

bool FileLock::Acquire(int fd, const LockWait& wait) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            state_ = State::Held;
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            state_ = State::Missing;
            return false;
        }
        if (wait && !wait()) {
            state_ = State::GaveUp;
            return false;
        }
        std::this_thread::sleep_for(Retry);
    }
}

}  // namespace zandvonk
