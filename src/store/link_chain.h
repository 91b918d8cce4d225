#pragma once

#include <filesystem>

namespace zandvonk {

// The file that a save to a path writes: the path itself, or the end of its
// chain of symbolic links, which need not exist yet.
//
// The save resolves the links itself, so the kernel's own guard against
// links planted in shared folders (fs.protected_symlinks) never comes into
// play; its rule is applied here instead, whatever the system's setting: a
// link in a sticky, world-writable folder (/tmp, a shared games folder) is
// followed only when it belongs to this process's user or to the folder's
// owner; in a folder that others may write without the sticky bit, only when
// it is this user's. Otherwise another user could make the game write its
// image over any file the player may write, or create one where they like.
enum class LinkVerdict {
    Followed,  // File is the file to write
    Loop,      // the chain does not end, or a link cannot be read
    Refused,   // RefusedLink may not be followed
};

struct LinkChainEnd {
    LinkVerdict Verdict = LinkVerdict::Followed;
    std::filesystem::path File;
    std::filesystem::path RefusedLink;
};

LinkChainEnd FollowLinks(std::filesystem::path path);

}  // namespace zandvonk
