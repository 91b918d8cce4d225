#include "store/link_chain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "store/posix_file.h"

namespace zandvonk {

namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int MaxLinks = 40;

// The kernel's may_follow_link: a link may be followed unless its folder is
// sticky and world-writable and the link belongs neither to the follower nor
// to the folder's owner. The kernel lets every link in a folder without the
// sticky bit be followed, but there whoever may write in the folder may put a
// link under any name, so only the follower's own is taken. A folder that
// cannot be looked at gives no leave.
bool MayFollow(const std::filesystem::path& link, const struct stat& linkInfo) {
    if (linkInfo.st_uid == ::geteuid()) {
        return true;
    }
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) {
        return false;
    }
    const bool othersMayWrite = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if ((folder.st_mode & S_ISVTX) == 0) {
        return !othersMayWrite;
    }
    const bool shared = (folder.st_mode & S_IWOTH) != 0;
    return !shared || linkInfo.st_uid == folder.st_uid;
}

}  // namespace

LinkChainEnd FollowLinks(std::filesystem::path path) {
    for (int hops = 0; hops <= MaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {LinkVerdict::Followed, path, {}};
        }
        if (!MayFollow(path, info)) {
            return {LinkVerdict::Refused, {}, path};
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            return {LinkVerdict::Loop, {}, {}};
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {LinkVerdict::Loop, {}, {}};
}

}  // namespace zandvonk
