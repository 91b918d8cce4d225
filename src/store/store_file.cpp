#include "store/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <system_error>
#include <vector>

#include "model/store_image.h"
#include "store/store_check.h"

namespace zandvonk {

namespace {

// Closes on every way out; Close() reports the result when it matters.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    // False (with errno set) when the close itself failed.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

int OpenFile(const std::filesystem::path& path, int flags, mode_t mode = 0) {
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
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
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

// The new image first goes to a file of its own next to the store file. It is
// created exclusively, so a leftover of a crashed run is never written into;
// a few names are tried in case one is taken.
struct TTemporary {
    std::filesystem::path Path;
    int Fd = -1;
};

TTemporary CreateTemporary(const std::filesystem::path& path, mode_t mode) {
    const std::string stem = path.filename().string() + "." + std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = path;
        candidate.replace_filename(stem + std::to_string(attempt) + ".tmp");
        const int fd = OpenFile(candidate, O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd >= 0) {
            return {candidate, fd};
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

// Once the rename is done the new name should survive a power cut too; if the
// folder cannot be synced the file is still complete, so this is best effort.
void SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = OpenFile(folder, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void LoadStore(TStoreRecord& store, const std::filesystem::path& path) {
    // 1. The file is usable only if it opens for reading and writing and
    //    holds exactly one record image.
    FileHandle file(OpenFile(path, O_RDWR));
    struct stat info {};
    const bool usable = file.IsOpen() && ::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode) &&
                        info.st_size == static_cast<off_t>(StoreFileSize);

    // 2. Read it as it is, then make what came in safe to index with.
    if (usable) {
        std::vector<uint8_t> image(StoreFileSize);
        if (ReadAll(file.Get(), image)) {
            store =
                ReadStoreImage(std::span<const uint8_t, StoreFileSize>(image.data(), image.size()));
            CheckStoreContent(store);
            return;
        }
    }

    // 3. Otherwise the defaults, without a word.
    SetStoreDefaults(store);
}

std::optional<std::string> SaveStore(const TStoreRecord& store, const std::filesystem::path& path) {
    // 1. Make sure the store file may be replaced at all. The rename below
    //    would happily replace a read-only file in a writable folder, so an
    //    existing file must open for writing (not truncated: it stays intact
    //    until the new one is complete). Its permissions carry over.
    mode_t mode = 0666;  // the umask applies to a new file
    struct stat info {};
    const bool replacing = ::stat(path.c_str(), &info) == 0;
    if (replacing) {
        // Non-blocking, so a special file of that name cannot hang the exit.
        FileHandle old(OpenFile(path, O_WRONLY | O_NONBLOCK));
        if (!old.IsOpen()) {
            return std::nullopt;
        }
        mode = info.st_mode & 07777;
    }
    TTemporary temporary = CreateTemporary(path, mode);
    if (temporary.Fd < 0) {
        return std::nullopt;
    }
    FileHandle file(temporary.Fd);
    if (replacing) {
        // O_CREAT applied the umask; the replacement keeps the old mode.
        ::fchmod(file.Get(), mode);
    }

    // 2. Write the whole image, slots with their current Ready bytes.
    // 3. Close the file, whether or not the write went well; only a complete,
    //    synced and closed file takes the store file's place.
    auto image = std::make_unique<std::array<uint8_t, StoreFileSize>>();
    WriteStoreImage(store, *image);
    int error = 0;
    if (!WriteAll(file.Get(), *image) || ::fsync(file.Get()) != 0) {
        error = errno;
    }
    if (!file.Close() && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.Path.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.Path.c_str());
        return SystemErrorText(error);
    }
    SyncFolder(path);
    return std::nullopt;
}

}  // namespace zandvonk
