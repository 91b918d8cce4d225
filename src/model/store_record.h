#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/board.h"
#include "model/constants.h"
#include "model/range_array.h"

namespace zandvonk {

inline constexpr int32_t MaxNameLength = 24;
inline constexpr int32_t UnfilledSeconds = 999;
inline constexpr std::string_view DefaultName = "Anoniem";

// One rank of the best-times list. The name is a length-prefixed string of
// Windows-1252 bytes; bytes after the length and the fill carry no meaning
// but are kept, so a file read and written again stays byte for byte.
struct TScoreEntry {
    int32_t Seconds = UnfilledSeconds;
    uint8_t NameLength = 0;
    std::array<uint8_t, MaxNameLength> NameChars{};
    std::array<uint8_t, 3> Fill{};

    // The name's bytes; a length above 24 reads as 24.
    std::string Name() const;
    // Stores the first 24 bytes of a Windows-1252 name.
    void SetName(std::string_view cp1252);

    // The name as the window shows and takes it, in UTF-8 (see cp1252.h): one
    // stored byte per character, so a name keeps its first 24 characters.
    std::string NameUtf8() const;
    void SetNameUtf8(std::string_view utf8);

    friend bool operator==(const TScoreEntry&, const TScoreEntry&) = default;
};

// The best-times list, rank 1 first.
using ScoreList = RangeArray<TScoreEntry, 1, ScoreCount>;

// TStoreRecord and TScoreEntry follow the original design's record names;
// newer records (ModeRecord) use ordinary names.
// Everything that outlives a run: the best times, rank 1 first, and the three
// slots of the board ring.
struct TStoreRecord {
    ScoreList Scores;
    RangeArray<TMinefield, 1, SlotCount> Slots;
};

// Ten entries of 999 seconds named "Anoniem".
void ResetScores(ScoreList& scores);
// The defaults: reset scores, every slot empty, everything else zero.
void SetStoreDefaults(TStoreRecord& store);

}  // namespace zandvonk
