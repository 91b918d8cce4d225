#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/store_record.h"
#include "store/file_lock.h"
#include "store/image_file.h"

namespace zandvonk {

// The store file's name; the program keeps it in its working directory.
inline constexpr std::string_view StoreFileName = "zandvonk.cfg";

// Fills the store from the file at path, or with the defaults when the file
// cannot be used: missing, not openable for reading and writing, marked
// read-only, of any size other than 121184 bytes, or unreadable (see
// ReadImageFile). Never reports anything. What is read goes through
// CheckStoreContent, so broken boards come back as empty slots.
void LoadStore(TStoreRecord& store, const std::filesystem::path& path);

// The best times of the file at path, read under the same rules as
// LoadStore; std::nullopt when the file cannot be used.
std::optional<ScoreList> ReadStoredScores(const std::filesystem::path& path);

// Writes the store's 121184-byte image to the file at path, in the ways of
// WriteImageFile: through links, never over a read-only file, in one step
// through a temporary or, where the file can only be written over, in place,
// in an order that leaves a killed write a sound store (its slots empty at
// worst, its best times either the old or the new).
WriteResult WriteStoreFile(const TStoreRecord& store, const std::filesystem::path& path,
                           TemporaryKind kind = TemporaryKind::Unnamed);

// Makes from the best times in the store file (std::nullopt when the file
// cannot be used) the whole record the file is to hold, or returns false to
// leave the file as it is.
using StoreChange =
    std::function<bool(const std::optional<ScoreList>& scoresRead, TStoreRecord& record)>;

// One change of the store file under the folder's lock (UpdateImageFile):
// the file is read under the rules of LoadStore, change makes the record
// from what was read, and the record is written as WriteStoreFile writes it.
// The lock is waited for as wait allows.
WriteResult UpdateStoreFile(const std::filesystem::path& path, const StoreChange& change,
                            const LockWait& wait = {});

// WriteStoreFile, for the player: what it has to tell (ErrorToTell), which
// the caller shows.
std::optional<SaveError> SaveStore(const TStoreRecord& store, const std::filesystem::path& path,
                                   TemporaryKind kind = TemporaryKind::Unnamed);

}  // namespace zandvonk
