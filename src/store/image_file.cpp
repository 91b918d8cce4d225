#include "store/image_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <system_error>

#include "store/link_chain.h"
#include "store/posix_file.h"

namespace zandvonk {

namespace {

bool IsMarkedReadOnly(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The file about to be replaced, open for writing when there is one.
struct OldFile {
    FileHandle Writable;
    struct stat Info {};
};

// std::nullopt when the file must be left alone; an OldFile without a handle
// when there is no file yet.
std::optional<OldFile> ExamineOldFile(const std::filesystem::path& target) {
    OldFile old;
    if (::stat(target.c_str(), &old.Info) != 0) {
        if (errno == ENOENT) {
            return old;
        }
        return std::nullopt;
    }
    if (!S_ISREG(old.Info.st_mode) || IsMarkedReadOnly(old.Info)) {
        return std::nullopt;
    }
    // Non-blocking, so that a special file put there meanwhile cannot hang
    // the exit; it is told apart by the second look. Nor is a link put
    // there meanwhile followed, past the rule FollowLinks applied.
    old.Writable = FileHandle(OpenFile(target, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    if (!old.Writable.IsOpen() || ::fstat(old.Writable.Get(), &old.Info) != 0 ||
        !S_ISREG(old.Info.st_mode) || IsMarkedReadOnly(old.Info)) {
        return std::nullopt;
    }
    return old;
}

// While it lives, a write beyond the file-size limit fails with EFBIG instead
// of ending the process: SIGXFSZ is blocked on this thread (the kernel sends
// it to the writing thread), and one raised meanwhile is taken off again
// before the old mask comes back.
class FileSizeSignalHeld {
public:
    FileSizeSignalHeld() {
        sigemptyset(&signal_);
        sigaddset(&signal_, SIGXFSZ);
        ::pthread_sigmask(SIG_BLOCK, &signal_, &old_);
    }
    ~FileSizeSignalHeld() {
        if (!sigismember(&old_, SIGXFSZ)) {
            const timespec noWait{0, 0};
            while (::sigtimedwait(&signal_, nullptr, &noWait) == SIGXFSZ) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    FileSizeSignalHeld(const FileSizeSignalHeld&) = delete;
    FileSizeSignalHeld& operator=(const FileSizeSignalHeld&) = delete;

private:
    sigset_t signal_;
    sigset_t old_;
};

int LastError() {
    return errno != 0 ? errno : EIO;
}

WriteResult Failure(int error) {
    return {WriteOutcome::Failed, SaveError::System(SystemErrorText(error))};
}

WriteResult LeftAlone() {
    return {WriteOutcome::LeftAlone, {}};
}

// The replacement keeps the old file's owner, as far as this process may give
// it, and its permissions, which the umask took from the new file.
void CarryOver(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither may be given: the file stays its writer's, who can still
        // read it back; the permissions are carried over all the same.
    }
    ::fchmod(fd, old.st_mode & 07777);
}

// The old file, written over in place: the whole image from its first byte,
// or piece by piece in the order given.
WriteResult WriteInPlace(OldFile& old, std::span<const uint8_t> image,
                         std::span<const InPlaceWrite> order) {
    // A size limit would cut the write off halfway, through the old content;
    // it is known beforehand, so nothing is written then.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        image.size() > limit.rlim_cur) {
        return Failure(EFBIG);
    }
    const int fd = old.Writable.Get();
    const auto size = static_cast<off_t>(image.size());
    bool written = true;
    if (order.empty()) {
        written = WriteAll(fd, image);
    }
    for (const InPlaceWrite& step : order) {
        if (!WriteAllAt(fd, step.Bytes, static_cast<off_t>(step.Offset)) ||
            (step.SyncAfter && ::fdatasync(fd) != 0)) {
            written = false;
            break;
        }
    }
    int error = 0;
    if (!written || (old.Info.st_size > size && ::ftruncate(fd, size) != 0) || ::fsync(fd) != 0) {
        error = LastError();
    }
    if (!old.Writable.Close() && error == 0) {
        error = LastError();
    }
    if (error != 0) {
        return Failure(error);
    }
    return {};
}

}  // namespace

bool ReadImageFile(const std::filesystem::path& path, std::span<uint8_t> image) {
    // Through the links a write would follow, and no other: a file another
    // user's link points at is none of ours.
    const LinkChainEnd end = FollowLinks(path);
    if (end.Verdict != LinkVerdict::Followed) {
        return false;
    }
    FileHandle file(OpenFile(end.File, O_RDWR | O_NOFOLLOW));
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        IsMarkedReadOnly(info) || info.st_size != static_cast<off_t>(image.size())) {
        return false;
    }
    return ReadAll(file.Get(), image);
}

WriteResult WriteImageFile(const std::filesystem::path& path, std::span<const uint8_t> image,
                           TemporaryKind kind, std::span<const InPlaceWrite> inPlaceOrder) {
    // 1. The file that path stands for, through the links that may be followed.
    const LinkChainEnd end = FollowLinks(path);
    if (end.Verdict == LinkVerdict::Refused) {
        return {WriteOutcome::Failed, SaveError::RefusedLink(end.RefusedLink)};
    }
    if (end.Verdict == LinkVerdict::Loop) {
        return LeftAlone();
    }
    const std::filesystem::path& target = end.File;
    // 2. Only a writable regular file, or none at all, is replaced.
    std::optional<OldFile> old = ExamineOldFile(target);
    if (!old) {
        return LeftAlone();
    }
    const bool replacing = old->Writable.IsOpen();
    // 3. Leftovers of killed saves go first, so they never pile up.
    RemoveStaleTemporaries(target);

    const FileSizeSignalHeld held;
    for (;;) {
        // 4. The new image in a temporary next to the file.
        TemporaryFile temporary(target, replacing ? old->Info.st_mode & 07777 : 0666, kind);
        if (!temporary.IsOpen()) {
            // 5. A folder that takes no new file: the old file in place.
            if (replacing) {
                return WriteInPlace(*old, image, inPlaceOrder);
            }
            return LeftAlone();
        }
        if (replacing) {
            CarryOver(temporary.Fd(), old->Info);
        }
        int error = 0;
        if (!WriteAll(temporary.Fd(), image) || ::fsync(temporary.Fd()) != 0) {
            error = LastError();
        }
        // 6. Complete and synced, it takes the old file's place.
        if (error == 0 && !temporary.Replace()) {
            if (temporary.NamingFailed() && kind == TemporaryKind::Unnamed) {
                kind = TemporaryKind::Named;
                continue;
            }
            // 7. A file of someone else's in a sticky folder may not be
            // replaced, only written: in place then, as in a folder that
            // takes no new file.
            if (replacing && (errno == EPERM || errno == EACCES)) {
                return WriteInPlace(*old, image, inPlaceOrder);
            }
            error = LastError();
        }
        if (error != 0) {
            return Failure(error);
        }
        SyncFolder(FolderOf(target));
        return {};
    }
}

std::optional<SaveError> ErrorToTell(const WriteResult& result) {
    if (result.Outcome == WriteOutcome::Failed) {
        return result.Error;
    }
    return std::nullopt;
}

}  // namespace zandvonk
