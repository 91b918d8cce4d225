#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "store/save_error.h"
#include "store/temporary_file.h"

namespace zandvonk {

// Files that hold one fixed-size byte image and nothing else, like the store
// file, read whole and written whole.
//
// The store saves through its own POSIX calls rather than QSaveFile: the
// library has no Qt in it, and its saves do what QSaveFile would not: write
// in place where the folder takes no new file or the file may not be
// replaced, follow links by the rule of shared folders, keep the old file's
// owner and permissions, survive a file-size limit, merge other games' times
// and take turns with them under a lock (see locked_update.h, merged_save.h,
// file_lock.h).

// Fills image from the file at path when the file is usable: a regular file
// (links followed as a write follows them: a link the write refuses reads as
// no file) that opens for reading and writing, is not marked
// read-only, and holds exactly image.size() bytes. Read-only means no write
// bit for anyone, and binds root too, who could open it all the same. False
// when the file is not usable or the read fails; image is then undefined.
bool ReadImageFile(const std::filesystem::path& path, std::span<uint8_t> image);

// Writes image to the file at path so that the file holds, at any moment,
// either its old content or the whole new image:
//  - a link at path is followed, to its end: the file it points to is the
//    one written, in that file's folder, and the link stays as it is; but a
//    link that another user planted in a sticky, world-writable folder is
//    not followed (FollowLinks): nothing is written, and Failed says why;
//  - a read-only file, a file this process may not write, and anything but a
//    regular file are left alone;
//  - leftovers of saves that were killed are removed (RemoveStaleTemporaries);
//  - the image goes to a temporary next to the file (TemporaryFile, of kind),
//    which is synced and renamed over the file, with the old file's
//    permissions and, where this process may give it, its owner;
//  - when the folder takes no new file, or the old file may not be replaced
//    (another user's file in a sticky folder), but the old file is writable,
//    the image is written over the old file in place, without emptying it
//    first, and synced (a longer old file is then cut to the image's size);
//    in one piece, or in the steps of inPlaceOrder, in their order, which
//    must cover the whole image;
//  - a file-size limit makes the write fail with an error instead of ending
//    the process with SIGXFSZ.
//
// When writing, syncing, closing or renaming failed, the old file is as it
// was and no temporary is left, except that a write in place that failed
// halfway, or was killed, may leave a mixture of both: inPlaceOrder is how a
// file's layout keeps every such mixture usable.
enum class WriteOutcome {
    Written,    // the file holds the image
    LeftAlone,  // the file could not be created or replaced at all (read-only,
                // not ours, a missing or read-only folder with no writable
                // file in it): nothing was written, and there is nothing to
                // tell the player
    Failed,     // Error says what went wrong
};

struct WriteResult {
    WriteOutcome Outcome = WriteOutcome::Written;
    SaveError Error;
};

// What a save has to tell the player: why, when it failed; std::nullopt when the file was written, and also when it could
// not be created or replaced at all (as with a read-only file, there is
// nothing to tell).
std::optional<SaveError> ErrorToTell(const WriteResult& result);

// One step of a write in place: Bytes at Offset, and the file synced after
// it when SyncAfter, so that the steps before it reach the disk first.
struct InPlaceWrite {
    std::size_t Offset = 0;
    std::span<const uint8_t> Bytes;
    bool SyncAfter = false;
};

WriteResult WriteImageFile(const std::filesystem::path& path, std::span<const uint8_t> image,
                           TemporaryKind kind = TemporaryKind::Unnamed,
                           std::span<const InPlaceWrite> inPlaceOrder = {});

}  // namespace zandvonk
