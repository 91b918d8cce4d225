/*
 * Creates a file beside the target and renames it over the target once it is complete. The
 * constructor opens it, Replace names it if needed, closes it and renames it, and the destructor
 * unlinks what was not renamed. A non-empty name_ is the sign that this object still has a folder
 * entry to remove. The cleanup at the end parses the names that NameFor builds, so the two must
 * change together.
 */
#include "store/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

namespace zandvonk {

namespace {

// A few names are tried in case one is taken, by a live process or by
// something that merely looks like a temporary.
constexpr int NameAttempts = 100;

std::string NameStem(const std::filesystem::path& target) {
    return target.filename().string() + "." + std::to_string(::getpid()) + ".";
}

std::filesystem::path NameFor(const std::filesystem::path& target, int attempt) {
    return FolderOf(target) / (NameStem(target) + std::to_string(attempt) + ".tmp");
}

// The pid in "<pid>.<n>.tmp", or 0 when rest is not of that form.
pid_t PidOfTemporary(std::string_view rest) {
    const auto dot = rest.find('.');
    if (dot == std::string_view::npos || dot == 0) {
        return 0;
    }
    long long pid = 0;
    const std::string_view digits = rest.substr(0, dot);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // All the digits must be used up, so "12x" gives 0. Zero and negative numbers are refused
    // because kill() takes them for process groups, and the upper bound keeps the cast below from
    // changing the value.
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid > INT_MAX) {
        return 0;
    }
    std::string_view tail = rest.substr(dot + 1);
    constexpr std::string_view Suffix = ".tmp";
    // For "4711.0.tmp" the tail is "0.tmp", which is long enough; "4711..tmp" leaves a bare ".tmp"
    // without a number and is refused.
    if (tail.size() <= Suffix.size() || !tail.ends_with(Suffix)) {
        return 0;
    }
    tail.remove_suffix(Suffix.size());
    for (const char c : tail) {
        if (c < '0' || c > '9') {
            return 0;
        }
    }
    return static_cast<pid_t>(pid);
}

bool Runs(pid_t pid) {
    // Signal 0 delivers nothing and only checks. EPERM means that the process exists but belongs
    // to someone else, so only ESRCH counts as gone.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::filesystem::path& target, mode_t mode, TemporaryKind kind)
    : target_(target) {
    if (kind == TemporaryKind::Unnamed) {
        file_ = FileHandle(OpenFile(FolderOf(target), O_TMPFILE | O_WRONLY, mode));
        if (file_.IsOpen()) {
            return;
        }
    }
    // Created exclusively, so a leftover of a crashed run is never written into.
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::filesystem::path candidate = NameFor(target, attempt);
        file_ = FileHandle(OpenFile(candidate, O_WRONLY | O_CREAT | O_EXCL, mode));
        if (file_.IsOpen()) {
            name_ = candidate;
            return;
        }
        // Only a taken name leads to another attempt.
        if (errno != EEXIST) {
            return;
        }
    }
}

TemporaryFile::~TemporaryFile() {
    if (!name_.empty()) {
        ::unlink(name_.c_str());
    }
}

bool TemporaryFile::GiveName() {
    // Linking through /proc needs no privilege; AT_EMPTY_PATH is the way
    // where /proc is missing, open to those who may read any file.
    const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::filesystem::path candidate = NameFor(target_, attempt);
        // AT_SYMLINK_FOLLOW links the open file itself, not the symbolic link in /proc. linkat
        // does not overwrite, so a taken name shows up as EEXIST and the next number is tried.
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT &&
             ::linkat(file_.Get(), "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH) == 0)) {
            name_ = candidate;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool TemporaryFile::Replace() {
    // Naming comes before closing, since GiveName reaches the nameless file through its open
    // descriptor.
    if (name_.empty() && !GiveName()) {
        namingFailed_ = true;
        return false;
    }
    if (!file_.Close() || ::rename(name_.c_str(), target_.c_str()) != 0) {
        // The unlink may overwrite errno, so the first error is kept for the caller.
        const int error = errno;
        ::unlink(name_.c_str());
        name_.clear();
        errno = error;
        return false;
    }
    // The rename used up the temporary's name; clearing it keeps the destructor from unlinking
    // that path.
    name_.clear();
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = FolderOf(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const std::string prefix = target.filename().string() + ".";
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) {
            continue;
        }
        // With target "a.dat", the entry "a.dat.4711.0.tmp" is parsed from "4711.0.tmp" and gives
        // 4711.
        const pid_t pid = PidOfTemporary(name.substr(prefix.size()));
        if (pid != 0 && (pid == self || !Runs(pid))) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

}  // namespace zandvonk
