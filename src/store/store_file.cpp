#include "store/store_file.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/store_image.h"
#include "store/locked_update.h"
#include "store/store_check.h"

namespace zandvonk {

namespace {

using StoreImage = std::array<uint8_t, StoreFileSize>;

// The record an image holds, made safe to index with.
std::unique_ptr<TStoreRecord> CheckedStore(const StoreImage& image) {
    auto store = std::make_unique<TStoreRecord>(ReadStoreImage(image));
    CheckStoreContent(*store);
    return store;
}

// The record as read; nullptr when the file cannot be used.
std::unique_ptr<TStoreRecord> ReadStoreFile(const std::filesystem::path& path) {
    auto image = std::make_unique<StoreImage>();
    if (!ReadImageFile(path, *image)) {
        return nullptr;
    }
    return CheckedStore(*image);
}

// A write in place that is killed leaves the file part old, part new. In
// this order every such mixture is a sound store: each slot is marked empty
// first, and that reaches the disk before its board is written over; the
// best times follow in one piece; and a slot is marked ready again only
// once its whole board is on disk. A kill costs at most the ready boards,
// which are rebuilt, never a time or a board mixed from two.
std::vector<InPlaceWrite> StoreInPlaceOrder(const StoreImage& image) {
    static constexpr uint8_t Empty[1] = {0};
    const std::span<const uint8_t> bytes(image);
    std::vector<InPlaceWrite> order;
    for (int s = 1; s <= SlotCount; ++s) {
        order.push_back({store_offset::Slot(s) + minefield_offset::Ready, Empty, s == SlotCount});
    }
    for (int s = 1; s <= SlotCount; ++s) {
        const std::size_t board = store_offset::Slot(s) + minefield_offset::Ready + 1;
        order.push_back({board, bytes.subspan(board, store_offset::Slot(s + 1) - board)});
    }
    order.push_back(
        {store_offset::Scores, bytes.subspan(store_offset::Scores, store_offset::Slots), true});
    for (int s = 1; s <= SlotCount; ++s) {
        const std::size_t ready = store_offset::Slot(s) + minefield_offset::Ready;
        order.push_back({ready, bytes.subspan(ready, 1)});
    }
    return order;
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
    return WriteImageFile(path, *image, kind, StoreInPlaceOrder(*image));
}

WriteResult UpdateStoreFile(const std::filesystem::path& path, const StoreChange& change,
                            const LockWait& wait) {
    auto image = std::make_unique<StoreImage>();
    // The steps point into image, which holds the new record by the time
    // they are written.
    const std::vector<InPlaceWrite> inPlaceOrder = StoreInPlaceOrder(*image);
    return UpdateImageFile(
        path, *image,
        [&](bool read) {
            std::optional<ScoreList> scoresRead;
            if (read) {
                scoresRead = CheckedStore(*image)->Scores;
            }
            auto record = std::make_unique<TStoreRecord>();
            if (!change(scoresRead, *record)) {
                return false;
            }
            // From zeros, as WriteStoreFile writes it: no byte of the old
            // file stays that the record does not set.
            image->fill(0);
            WriteStoreImage(*record, *image);
            return true;
        },
        inPlaceOrder, TemporaryKind::Unnamed, wait);
}

std::optional<SaveError> SaveStore(const TStoreRecord& store, const std::filesystem::path& path,
                                   TemporaryKind kind) {
    return ErrorToTell(WriteStoreFile(store, path, kind));
}

}  // namespace zandvonk
