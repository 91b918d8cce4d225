#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "store/temporary_file.h"

namespace zandvonk {

// Files that hold one fixed-size byte image and nothing else, like the store
// file, read whole and written whole.

// Fills image from the file at path when the file is usable: a regular file
// (links followed) that opens for reading and writing, is not marked
// read-only, and holds exactly image.size() bytes. Read-only means no write
// bit for anyone, and binds root too, who could open it all the same. False
// when the file is not usable or the read fails; image is then undefined.
bool ReadImageFile(const std::filesystem::path& path, std::span<uint8_t> image);

// Writes image to the file at path so that the file holds, at any moment,
// either its old content or the whole new image:
//  - a link at path is followed, to its end: the file it points to is the
//    one written, in that file's folder, and the link stays as it is;
//  - a read-only file, a file this process may not write, and anything but a
//    regular file are left alone;
//  - leftovers of saves that were killed are removed (RemoveStaleTemporaries);
//  - the image goes to a temporary next to the file (TemporaryFile, of kind),
//    which is synced and renamed over the file, with the old file's
//    permissions and, where this process may give it, its owner;
//  - when the folder takes no new file but the old file is writable, the
//    image is written over the old file in place, without emptying it first,
//    and synced (a longer old file is then cut to the image's size);
//  - a file-size limit makes the write fail with an error instead of ending
//    the process with SIGXFSZ.
//
// When writing, syncing, closing or renaming failed, the old file is as it
// was and no temporary is left, except that a write in place that failed
// halfway may leave a mixture of both.
enum class WriteOutcome {
    Written,    // the file holds the image
    LeftAlone,  // the file could not be created or replaced at all (read-only,
                // not ours, a missing or read-only folder with no writable
                // file in it): nothing was written, and there is nothing to
                // tell the player
    Failed,     // Error holds the system's text for what went wrong
};

struct WriteResult {
    WriteOutcome Outcome = WriteOutcome::Written;
    std::string Error;
};

WriteResult WriteImageFile(const std::filesystem::path& path, std::span<const uint8_t> image,
                           TemporaryKind kind = TemporaryKind::Unnamed);

}  // namespace zandvonk
