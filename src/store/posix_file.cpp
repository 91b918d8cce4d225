/*
 * Wraps a descriptor in an owner that closes it, and puts loops around open, read and pwrite,
 * which a signal can interrupt; read and pwrite may also move fewer bytes than asked. These
 * helpers report failure by their return value and leave the cause in errno.
 */
#include "store/posix_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zandvonk {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test a self-move would close the descriptor and end up holding -1.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool FileHandle::Close() {
    const int fd = fd_;
    // Cleared before the close, so the destructor cannot close the same number again, which by
    // then may belong to another file.
    fd_ = -1;
    // Linux frees the descriptor even when close reports EINTR, so it is
    // never retried.
    return ::close(fd) == 0;
}

int OpenFile(const std::filesystem::path& path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool ReadAll(int fd, std::span<uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (n == 0) {
                // At end of file read sets no errno, so an old value would pass for the cause.
                errno = 0;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    return WriteAllAt(fd, bytes, 0);
}

bool WriteAllAt(int fd, std::span<const uint8_t> bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Each round resumes after the bytes already written: if 100 of 328 went out from offset
        // 0, the next writes 228 from offset 100.
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string SystemErrorText(int error) {
    return std::system_category().message(error);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

void SyncFolder(const std::filesystem::path& folder) {
    FileHandle handle(OpenFile(folder, O_RDONLY | O_DIRECTORY));
    if (handle.IsOpen()) {
        ::fsync(handle.Get());
    }
}

}  // namespace zandvonk
