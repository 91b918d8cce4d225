#pragma once

#include <cstdint>

#include "game/play_mode.h"
#include "model/statistics_record.h"

namespace zandvonk {

// A game that goes into the statistics: won, lost, or left unfinished after
// its first cell was opened.
struct CountedGame {
    PlayMode Mode = PlayMode::Normal;  // the mode the game was set up in
    bool Won = false;
    int32_t Seconds = 0;  // the clock when it ended

    bool operator==(const CountedGame&) const = default;
};

// The counts of mode's games.
ModeStatistics& StatisticsOf(StatisticsRecord& record, PlayMode mode);
const ModeStatistics& StatisticsOf(const StatisticsRecord& record, PlayMode mode);

// Adds game to its mode's counts: a win lengthens the current streak (and
// the longest with it) and adds its seconds; anything else ends the streak.
// Counts stop at the largest int32 rather than wrap.
void CountGame(StatisticsRecord& record, const CountedGame& game);

}  // namespace zandvonk
