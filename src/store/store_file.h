#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/store_record.h"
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

// WriteStoreFile, for the player: std::nullopt when the file was written and
// also when it could not be created or replaced at all (then nothing is
// written and, as with a read-only store, there is nothing to tell); why,
// when writing, syncing, closing or replacing it failed, which the caller
// tells the player.
std::optional<SaveError> SaveStore(const TStoreRecord& store, const std::filesystem::path& path,
                                   TemporaryKind kind = TemporaryKind::Unnamed);

}  // namespace zandvonk
