#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/store_record.h"

namespace zandvonk {

// The store file's name; the program keeps it in its working directory.
inline constexpr std::string_view StoreFileName = "zandvonk.cfg";

// Fills the store from the file at path, or with the defaults when the file
// cannot be used: missing, not openable for reading and writing, of any size
// other than 121184 bytes, or unreadable. Never reports anything. What is read
// goes through CheckStoreContent, so broken boards come back as empty slots.
void LoadStore(TStoreRecord& store, const std::filesystem::path& path);

// Writes the store's 121184-byte image to the file at path. The old file is
// replaced in one step by a complete new one (written to a temporary file in
// the same folder, synced, then renamed over it), so a failure at any point
// leaves the old file as it was and no temporary behind.
//
// Returns std::nullopt when the file was written, and also when it could not
// be created or replaced at all (a read-only file, a missing or read-only
// folder): then nothing is written and, as with a read-only store, there is
// nothing to tell the player. Returns the system's text for the error when
// the file could be created but writing, syncing, closing or replacing it
// failed; the caller shows that text to the player.
std::optional<std::string> SaveStore(const TStoreRecord& store, const std::filesystem::path& path);

}  // namespace zandvonk
