/*
 * Handles the names in score entries, cutting them to the fixed field on both reading and writing,
 * and resets score lists and whole stores to their defaults.
 */
#include "model/store_record.h"

#include <algorithm>

#include "model/cp1252.h"

namespace zandvonk {

std::string TScoreEntry::Name() const {
    const auto length = std::min<int32_t>(NameLength, MaxNameLength);
    return std::string(NameChars.begin(), NameChars.begin() + length);
}

void TScoreEntry::SetName(std::string_view cp1252) {
    const auto length = std::min<std::size_t>(cp1252.size(), MaxNameLength);
    NameLength = static_cast<uint8_t>(length);
    // Bytes past the new length keep their old values.
    std::copy_n(cp1252.begin(), length, NameChars.begin());
}

std::string TScoreEntry::NameUtf8() const {
    return Cp1252ToUtf8(Name());
}

void TScoreEntry::SetNameUtf8(std::string_view utf8) {
    SetName(Utf8ToCp1252(utf8));
}

void ResetScores(ScoreList& scores) {
    for (int r = 1; r <= ScoreCount; ++r) {
        scores[r].Seconds = UnfilledSeconds;
        scores[r].SetName(DefaultName);
    }
}

void SetStoreDefaults(TStoreRecord& store) {
    // Starts from a fresh record because ResetScores leaves the fill and the bytes after each name
    // as they were.
    store = TStoreRecord{};
    ResetScores(store.Scores);
}

}  // namespace zandvonk
