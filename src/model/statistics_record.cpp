/*
 * Turns the statistics record into its file image and back, and judges both image formats and
 * counts. Reading decodes only an image that FormatOfStatisticsImage calls Ours. It does not call
 * IsSound, so a caller that needs plausible counts has to check the result. WriteMode and ReadMode
 * serve both kinds of game and must keep the same field order.
 */
#include "model/statistics_record.h"

#include <algorithm>

#include "model/byte_image.h"

namespace zandvonk {

namespace off = statistics_offset;

namespace {

// Played, won, current streak, longest streak, won seconds, reserved.
constexpr std::size_t FieldSize = 4;

// Leaves the sixth slot, at + 20, untouched; it is zero because WriteStatisticsImage clears the
// image first.
void WriteMode(ByteWriter& w, std::size_t at, const ModeStatistics& mode) {
    w.PutI32(at + 0 * FieldSize, mode.Played);
    w.PutI32(at + 1 * FieldSize, mode.Won);
    w.PutI32(at + 2 * FieldSize, mode.CurrentStreak);
    w.PutI32(at + 3 * FieldSize, mode.LongestStreak);
    w.PutI32(at + 4 * FieldSize, mode.WonSeconds);
}

ModeStatistics ReadMode(const ByteReader& r, std::size_t at) {
    ModeStatistics mode;
    mode.Played = r.GetI32(at + 0 * FieldSize);
    mode.Won = r.GetI32(at + 1 * FieldSize);
    mode.CurrentStreak = r.GetI32(at + 2 * FieldSize);
    mode.LongestStreak = r.GetI32(at + 3 * FieldSize);
    mode.WonSeconds = r.GetI32(at + 4 * FieldSize);
    return mode;
}

}  // namespace

// Played 5, won 3, current streak 2 and longest 3 pass; a longest streak of 1 beside a current one
// of 2 fails.
bool IsSound(const ModeStatistics& mode) {
    return mode.Played >= 0 && mode.Won >= 0 && mode.CurrentStreak >= 0 &&
           mode.LongestStreak >= 0 && mode.WonSeconds >= 0 && mode.Won <= mode.Played &&
           mode.CurrentStreak <= mode.Won && mode.LongestStreak <= mode.Won &&
           mode.LongestStreak >= mode.CurrentStreak;
}

bool IsSound(const StatisticsRecord& record) {
    return IsSound(record.Normal) && IsSound(record.WithoutGuessing);
}

StatisticsFormat FormatOfStatisticsImage(std::span<const uint8_t, StatisticsFileSize> in) {
    // The letters decide first, so the version byte of some other kind of file is never taken for
    // a later version of ours.
    if (!std::equal(StatisticsMagic.begin(), StatisticsMagic.end(), in.begin() + off::Magic)) {
        return StatisticsFormat::Foreign;
    }
    const uint8_t version = in[off::Version];
    if (version == StatisticsVersion) {
        return StatisticsFormat::Ours;
    }
    return version > StatisticsVersion ? StatisticsFormat::Newer : StatisticsFormat::Foreign;
}

void WriteStatisticsImage(const StatisticsRecord& record,
                          std::span<uint8_t, StatisticsFileSize> out) {
    std::fill(out.begin(), out.end(), uint8_t{0});
    ByteWriter w(out);
    w.PutBytes(off::Magic, StatisticsMagic);
    w.PutU8(off::Version, StatisticsVersion);
    WriteMode(w, off::Normal, record.Normal);
    WriteMode(w, off::WithoutGuessing, record.WithoutGuessing);
}

std::optional<StatisticsRecord> ReadStatisticsImage(
    std::span<const uint8_t, StatisticsFileSize> in) {
    // Newer and Foreign both give nullopt; a caller that must tell them apart asks
    // FormatOfStatisticsImage.
    if (FormatOfStatisticsImage(in) != StatisticsFormat::Ours) {
        return std::nullopt;
    }
    const ByteReader r(in);
    return StatisticsRecord{ReadMode(r, off::Normal), ReadMode(r, off::WithoutGuessing)};
}

}  // namespace zandvonk
