#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "model/store_image.h"
#include "model/store_record.h"

namespace zandvonk {

// What outlives a run of the mode "Zonder gokken", beside the store record,
// which stays as it is: whether the mode is on, and the mode's own ten best
// times.
struct ModeRecord {
    bool WithoutGuessing = false;
    ScoreList Scores;
};

// The mode off and ten entries of 999 seconds named "Anoniem".
void SetModeDefaults(ModeRecord& mode);

// The record's file image: 328 bytes, little-endian.
//   0 the letters "ZVZG", 4 the format version 1, 5 the option (1 on, 0 off),
//   6 two zero bytes, 8 Scores[1..10] laid out as in the store file.
inline constexpr std::size_t ModeFileSize = 328;
inline constexpr std::array<uint8_t, 4> ModeMagic = {'Z', 'V', 'Z', 'G'};
inline constexpr uint8_t ModeVersion = 1;

namespace mode_offset {
inline constexpr std::size_t Magic = 0;
inline constexpr std::size_t Version = 4;
inline constexpr std::size_t Option = 5;
inline constexpr std::size_t Scores = 8;
}  // namespace mode_offset

static_assert(mode_offset::Scores + ScoreListImageSize == ModeFileSize);

// Every byte of the entries goes to the image as it is; bytes 6 and 7 are 0.
void WriteModeImage(const ModeRecord& mode, std::span<uint8_t, ModeFileSize> out);
// std::nullopt when the letters or the version are not ours. The option is
// on only for 1. The entries are taken as they are, with no check (the file
// is the place that decides what to trust).
std::optional<ModeRecord> ReadModeImage(std::span<const uint8_t, ModeFileSize> in);

}  // namespace zandvonk
