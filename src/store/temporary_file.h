#pragma once

#include <sys/types.h>

#include <filesystem>

#include "store/posix_file.h"

namespace zandvonk {

// Where a new file waits until it takes the old file's place: a temporary in
// the same folder, so that the rename which replaces the old file is a single
// step on a single file system.
//
// The temporary has no name while it is written (O_TMPFILE), so a process
// killed meanwhile leaves nothing behind. It is given a name,
// "<file name>.<pid>.<n>.tmp", only for the moment between linking it into
// the folder and renaming it over the file. Where the file system has no
// unnamed files it carries that name from the start. A process killed while a
// named temporary exists leaves it behind; the next save removes it (see
// RemoveStaleTemporaries).

enum class TemporaryKind {
    Unnamed,  // nameless until the rename; named where the file system has no unnamed files
    Named,    // named from the start
};

class TemporaryFile {
public:
    // A new, empty temporary for target with mode (less the umask).
    // IsOpen() is false, with errno set, when none could be made: the folder
    // takes no new file.
    TemporaryFile(const std::filesystem::path& target, mode_t mode, TemporaryKind kind);
    // A temporary that has not replaced target is removed.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    int Fd() const { return file_.Get(); }

    // Puts the finished temporary in target's place: gives it its name if it
    // has none, closes it (a failed close fails the whole) and renames it
    // over target. False with errno set, and the temporary gone, when a step
    // failed; NamingFailed() then tells whether an unnamed temporary could
    // not be given a name, which a named temporary gets round.
    bool Replace();
    bool NamingFailed() const { return namingFailed_; }

private:
    bool GiveName();

    std::filesystem::path target_;
    std::filesystem::path name_;  // empty while it has none
    FileHandle file_;
    bool namingFailed_ = false;
};

// Removes the temporaries "<name>.<pid>.<n>.tmp" next to target whose
// process no longer runs, and those of this very process, which has no other
// save running. A process is taken to run as long as a signal could be sent
// to it, so a temporary of another user's live process is kept.
void RemoveStaleTemporaries(const std::filesystem::path& target);

}  // namespace zandvonk
