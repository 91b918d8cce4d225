#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/board_image.h"
#include "model/store_record.h"

namespace zandvonk {

// The store record's file image: 121184 bytes, little-endian, no header.
//   0 Scores[1..10], 32 bytes each: Seconds int32, name length byte,
//     24 name bytes, 3 fill bytes;
//   320 Slots[1..3], one board image (40288 bytes) each.
inline constexpr std::size_t StoreFileSize = 121184;

namespace store_offset {
inline constexpr std::size_t Scores = 0;
inline constexpr std::size_t ScoreEntrySize = 32;
inline constexpr std::size_t Slots = 320;

// Within a score entry.
inline constexpr std::size_t Seconds = 0;
inline constexpr std::size_t NameLength = 4;
inline constexpr std::size_t NameChars = 5;
inline constexpr std::size_t Fill = 29;

constexpr std::size_t Score(int rank) {
    return Scores + ScoreEntrySize * static_cast<std::size_t>(rank - 1);
}
constexpr std::size_t Slot(int slot) {
    return Slots + MinefieldImageSize * static_cast<std::size_t>(slot - 1);
}
}  // namespace store_offset

static_assert(store_offset::Slot(SlotCount + 1) == StoreFileSize);

// The ten entries of a best-times list as the store file lays them out, rank
// 1 first; other files hold their lists the same way.
inline constexpr std::size_t ScoreListImageSize = store_offset::Slots;
void WriteScoreListImage(const ScoreList& scores, std::span<uint8_t, ScoreListImageSize> out);
ScoreList ReadScoreListImage(std::span<const uint8_t, ScoreListImageSize> in);

// Every byte of the record goes to the image as it is, the name bytes after
// the length and the fill bytes included.
void WriteStoreImage(const TStoreRecord& store, std::span<uint8_t, StoreFileSize> out);
// Takes every byte as it is, with no check on the content: a name length above
// 24 or a broken board comes back unchanged (the store file is the place that
// decides what to trust).
TStoreRecord ReadStoreImage(std::span<const uint8_t, StoreFileSize> in);

}  // namespace zandvonk
