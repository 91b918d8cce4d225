#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace zandvonk {

// The few system file calls the store needs, each retried when a signal
// interrupts it, so that a signal that ends the program in order never
// makes a save fail on the way.

// Closes on every way out; Close() reports the result when it matters.
class FileHandle {
public:
    explicit FileHandle(int fd = -1) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // False (with errno set) when the close itself failed.
    bool Close();

private:
    int fd_;
};

// open(2) with O_CLOEXEC; -1 and errno on failure.
int OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0);

// False (errno set, or 0 for an early end of file) unless every byte came.
bool ReadAll(int fd, std::span<uint8_t> bytes);
// Writes every byte from offset 0 on; false with errno set otherwise.
bool WriteAll(int fd, std::span<const uint8_t> bytes);
// The same from offset on.
bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset);

// The system's text for an errno value.
std::string SystemErrorText(int error);

// The folder a file lives in: its parent, or "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Makes a rename in folder survive a power cut. Best effort: when the folder
// cannot be synced, the file itself is already complete.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace zandvonk
