#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zandvonk {

// How one kind of game has gone over all the runs in a folder.
struct ModeStatistics {
    int32_t Played = 0;
    int32_t Won = 0;
    int32_t CurrentStreak = 0;  // wins since the last counted game that was not won
    int32_t LongestStreak = 0;
    int32_t WonSeconds = 0;  // the clock's total over the won games, for the average

    bool operator==(const ModeStatistics&) const = default;
};

// The statistics of the designed game and of the games without guessing,
// kept apart.
struct StatisticsRecord {
    ModeStatistics Normal;
    ModeStatistics WithoutGuessing;

    bool operator==(const StatisticsRecord&) const = default;
};

// Whether the counts could have come from counting games: none negative, no
// more won than played, neither streak longer than the wins, and the longest
// streak at least the current one.
bool IsSound(const ModeStatistics& mode);
bool IsSound(const StatisticsRecord& record);

// The record's file image: 56 bytes, little-endian.
//   0 the letters "ZVST", 4 the format version 1, 5 three zero bytes,
//   8 the designed game, 32 the games without guessing, each as six int32:
//   played, won, current streak, longest streak, seconds of the won games,
//   and a zero kept free for later.
inline constexpr std::size_t StatisticsFileSize = 56;
inline constexpr std::array<uint8_t, 4> StatisticsMagic = {'Z', 'V', 'S', 'T'};
inline constexpr uint8_t StatisticsVersion = 1;

namespace statistics_offset {
inline constexpr std::size_t Magic = 0;
inline constexpr std::size_t Version = 4;
inline constexpr std::size_t Normal = 8;
inline constexpr std::size_t WithoutGuessing = 32;
inline constexpr std::size_t ModeSize = 24;
}  // namespace statistics_offset

static_assert(statistics_offset::WithoutGuessing + statistics_offset::ModeSize ==
              StatisticsFileSize);

// What the first bytes of an image say about it.
enum class StatisticsFormat {
    Ours,    // our letters and version 1
    Newer,   // our letters and a later version
    Foreign  // other letters, or a version 0 that never was ours
};

StatisticsFormat FormatOfStatisticsImage(std::span<const uint8_t, StatisticsFileSize> in);

// Every byte the record does not fill is 0.
void WriteStatisticsImage(const StatisticsRecord& record,
                          std::span<uint8_t, StatisticsFileSize> out);
// The counts as they stand, for an image of our format; no check (the file
// is the place that decides what to trust). std::nullopt for another format.
std::optional<StatisticsRecord> ReadStatisticsImage(
    std::span<const uint8_t, StatisticsFileSize> in);

}  // namespace zandvonk
