/*
 * Adds one game to its mode's totals: StatisticsOf picks the counters inside the record, and
 * CountGame changes them in place through that reference.
 */
#include "game/counted_game.h"

#include <algorithm>
#include <limits>

namespace zandvonk {

namespace {

// A file may carry counts close to the top; adding to them must not wrap.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Summed in 64 bits, as 2147483647 + 1 would overflow int32 before the cap applies.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

}  // namespace

ModeStatistics& StatisticsOf(StatisticsRecord& record, PlayMode mode) {
    return mode == PlayMode::WithoutGuessing ? record.WithoutGuessing : record.Normal;
}

const ModeStatistics& StatisticsOf(const StatisticsRecord& record, PlayMode mode) {
    return mode == PlayMode::WithoutGuessing ? record.WithoutGuessing : record.Normal;
}

void CountGame(StatisticsRecord& record, const CountedGame& game) {
    ModeStatistics& s = StatisticsOf(record, game.Mode);
    s.Played = SaturatingAdd(s.Played, 1);
    if (!game.Won) {
        s.CurrentStreak = 0;
        return;
    }
    s.Won = SaturatingAdd(s.Won, 1);
    s.CurrentStreak = SaturatingAdd(s.CurrentStreak, 1);
    // Needs the streak already raised: going from 4 to 5 lifts a longest of 4 to 5.
    s.LongestStreak = std::max(s.LongestStreak, s.CurrentStreak);
    // A negative time adds 0, so it cannot lower the total.
    s.WonSeconds = SaturatingAdd(s.WonSeconds, std::max(game.Seconds, 0));
}

}  // namespace zandvonk
