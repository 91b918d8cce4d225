#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "store/file_lock.h"
#include "store/image_file.h"

namespace zandvonk {

// One read-modify-write of a file that holds one fixed-size image, made the
// way every file of the game is saved, so that games in the same folder
// never lose each other's changes:
//  1. the FileLock of the file is taken, waiting as wait allows (or done
//     without where there is none); when wait gave up, nothing is read or
//     written, and Failed says why (SaveError::Kind::LockBusy);
//  2. the file is read into image under the rules of ReadImageFile (size
//     image.size(), links followed, regular, not read-only);
//  3. change(read) runs: read is true when image holds the file's content,
//     false when the file could not be used, and then image holds zeros.
//     It makes image what the file is to hold and returns true, or returns
//     false to leave the file as it is (the outcome is then LeftAlone);
//  4. image is written by WriteImageFile (temporary and rename, or in place,
//     links and permissions as there), with inPlaceOrder;
//  5. the lock is released, and the write's result returned.
// change must not wait for the player: the lock is held while it runs.
WriteResult UpdateImageFile(const std::filesystem::path& path, std::span<uint8_t> image,
                            const std::function<bool(bool read)>& change,
                            std::span<const InPlaceWrite> inPlaceOrder = {},
                            TemporaryKind kind = TemporaryKind::Unnamed, const LockWait& wait = {});

}  // namespace zandvonk
