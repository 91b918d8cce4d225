#pragma once

#include <cstdint>

#include "model/range_array.h"
#include "model/store_record.h"

namespace zandvonk {

// Two games started in one folder share one store file; each saves its best
// times as they are won, so a save must keep the times the other game saved
// meanwhile. Three lists meet then:
//  - base: the list as this game last read or wrote the file;
//  - ours: the list in this game's memory;
//  - theirs: the list in the file now.
// An entry of theirs that base lacks is another game's new time, one of ours
// that base lacks is this game's. An entry of base that either side lacks was
// removed there, pushed out by better times or cleared by a reset, and stays
// out, so a reset never brings back what it cleared. Entries are matched by
// time and name, as many times as they occur.
//
// The merged list holds each entry of base that neither side removed, once,
// and every new entry of either side, in order of time. Among equal times
// base's entries come first, in base's order, then theirs, then ours, each in
// its own order: every game saves a new time as soon as it is entered, so a
// time already in the file when this game saves is the earlier one. The ten
// best are kept.

struct MergedBestTimes {
    ScoreList Scores;
    // Where each rank of ours went: its rank in Scores, 0 when it fell out.
    RangeArray<int32_t, 1, ScoreCount> RankOfOurs;
};

// When theirs has the same entries as base (no other game saved), ours is
// the result as it is, in its own order.
MergedBestTimes MergeBestTimes(const ScoreList& base, const ScoreList& ours,
                               const ScoreList& theirs);

}  // namespace zandvonk
