/*
 * Lays the store record out as a file image and reads it back: first the score list, then one
 * board image per slot. The score list has its own pair of functions working on a span of just the
 * list, so other files can embed it at another offset. Board contents are left to the minefield
 * image functions.
 */
#include "model/store_image.h"

#include "model/byte_image.h"

namespace zandvonk {

namespace off = store_offset;

namespace {

// The slot number runs from 1 to SlotCount: slot 2 starts at 320 + 40288 = 40608. A run-time
// offset loses the span's fixed size, and first<> restores it.
std::span<uint8_t, MinefieldImageSize> SlotBytes(std::span<uint8_t, StoreFileSize> image,
                                                 int slot) {
    return image.subspan(off::Slot(slot)).first<MinefieldImageSize>();
}

std::span<const uint8_t, MinefieldImageSize> SlotBytes(
    std::span<const uint8_t, StoreFileSize> image, int slot) {
    return image.subspan(off::Slot(slot)).first<MinefieldImageSize>();
}

}  // namespace

void WriteScoreListImage(const ScoreList& scores, std::span<uint8_t, ScoreListImageSize> out) {
    ByteWriter w(out);
    for (int r = 1; r <= ScoreCount; ++r) {
        const TScoreEntry& entry = scores[r];
        // Score gives a position in the store file; taking off Scores makes it relative to the
        // list's own span. Rank 3 starts at 64 there, wherever the list sits in its file.
        const std::size_t at = off::Score(r) - off::Scores;
        w.PutI32(at + off::Seconds, entry.Seconds);
        w.PutU8(at + off::NameLength, entry.NameLength);
        w.PutBytes(at + off::NameChars, entry.NameChars);
        w.PutBytes(at + off::Fill, entry.Fill);
    }
}

ScoreList ReadScoreListImage(std::span<const uint8_t, ScoreListImageSize> in) {
    ByteReader r(in);
    ScoreList scores;
    for (int rank = 1; rank <= ScoreCount; ++rank) {
        TScoreEntry& entry = scores[rank];
        const std::size_t at = off::Score(rank) - off::Scores;
        entry.Seconds = r.GetI32(at + off::Seconds);
        entry.NameLength = r.GetU8(at + off::NameLength);
        r.GetBytes(at + off::NameChars, entry.NameChars);
        r.GetBytes(at + off::Fill, entry.Fill);
    }
    return scores;
}

void WriteStoreImage(const TStoreRecord& store, std::span<uint8_t, StoreFileSize> out) {
    WriteScoreListImage(store.Scores, out.subspan<off::Scores, ScoreListImageSize>());
    for (int s = 1; s <= SlotCount; ++s) {
        WriteMinefieldImage(store.Slots[s], SlotBytes(out, s));
    }
}

TStoreRecord ReadStoreImage(std::span<const uint8_t, StoreFileSize> in) {
    TStoreRecord store;
    store.Scores = ReadScoreListImage(in.subspan<off::Scores, ScoreListImageSize>());
    for (int s = 1; s <= SlotCount; ++s) {
        store.Slots[s] = ReadMinefieldImage(SlotBytes(in, s));
    }
    return store;
}

}  // namespace zandvonk
