#include "store/store_file.h"

#include <array>
#include <cstdint>
#include <memory>

#include "model/store_image.h"
#include "store/store_check.h"

namespace zandvonk {

namespace {

using StoreImage = std::array<uint8_t, StoreFileSize>;

// The record as read, made safe to index with; nullptr when the file
// cannot be used.
std::unique_ptr<TStoreRecord> ReadStoreFile(const std::filesystem::path& path) {
    auto image = std::make_unique<StoreImage>();
    if (!ReadImageFile(path, *image)) {
        return nullptr;
    }
    auto store = std::make_unique<TStoreRecord>(ReadStoreImage(*image));
    CheckStoreContent(*store);
    return store;
}

}  // namespace

void LoadStore(TStoreRecord& store, const std::filesystem::path& path) {
    // 1, 2. Only a usable file is read, and taken as it is, but made safe.
    if (const std::unique_ptr<TStoreRecord> read = ReadStoreFile(path)) {
        store = *read;
        return;
    }
    // 3. Otherwise the defaults, without a word.
    SetStoreDefaults(store);
}

std::optional<ScoreList> ReadStoredScores(const std::filesystem::path& path) {
    if (const std::unique_ptr<TStoreRecord> read = ReadStoreFile(path)) {
        return read->Scores;
    }
    return std::nullopt;
}

WriteResult WriteStoreFile(const TStoreRecord& store, const std::filesystem::path& path,
                           TemporaryKind kind) {
    // The scores as they are and the slots with their current Ready bytes.
    auto image = std::make_unique<StoreImage>();
    WriteStoreImage(store, *image);
    return WriteImageFile(path, *image, kind);
}

std::optional<std::string> SaveStore(const TStoreRecord& store, const std::filesystem::path& path,
                                     TemporaryKind kind) {
    const WriteResult result = WriteStoreFile(store, path, kind);
    if (result.Outcome == WriteOutcome::Failed) {
        return result.Error;
    }
    return std::nullopt;
}

}  // namespace zandvonk
