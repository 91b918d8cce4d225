/*
 * Wraps one lock around reading an image, letting the caller change it and writing it back.
 */
#include "store/locked_update.h"

#include <algorithm>

#include "store/file_lock.h"

namespace zandvonk {

WriteResult UpdateImageFile(const std::filesystem::path& path, std::span<uint8_t> image,
                            const std::function<bool(bool read)>& change,
                            std::span<const InPlaceWrite> inPlaceOrder, TemporaryKind kind,
                            const LockWait& wait) {
    // Lives until return, so a lock it holds covers the write too.
    const FileLock lock(path, wait);
    if (lock.GaveUp()) {
        return {WriteOutcome::Failed, SaveError::LockBusy()};
    }
    const bool read = ReadImageFile(path, image);
    if (!read) {
        // A failed read may leave part of the file here.
        std::fill(image.begin(), image.end(), uint8_t{0});
    }
    if (!change(read)) {
        return {WriteOutcome::LeftAlone, {}};
    }
    return WriteImageFile(path, image, kind, inPlaceOrder);
}

}  // namespace zandvonk
