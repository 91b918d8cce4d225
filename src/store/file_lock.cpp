#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <thread>

#include "store/link_chain.h"

namespace zandvonk {

namespace {

// A save takes a few milliseconds, so a short wait between tries costs
// little and keeps the turns close.
constexpr std::chrono::milliseconds Retry{1};

}  // namespace

FileLock::FileLock(const std::filesystem::path& file, std::chrono::milliseconds patience) {
    const LinkChainEnd end = FollowLinks(file);
    const std::filesystem::path& target = end.Verdict == LinkVerdict::Followed ? end.File : file;
    folder_ = FileHandle(OpenFile(FolderOf(target), O_RDONLY | O_DIRECTORY));
    if (!folder_.IsOpen()) {
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= giveUp) {
            return;
        }
        std::this_thread::sleep_for(Retry);
    }
}

}  // namespace zandvonk
