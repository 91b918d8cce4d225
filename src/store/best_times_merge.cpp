#include "store/best_times_merge.h"

#include <algorithm>
#include <vector>

namespace zandvonk {

namespace {

bool SameEntry(const TScoreEntry& a, const TScoreEntry& b) {
    return a.Seconds == b.Seconds && a.Name() == b.Name();
}

bool SameEntries(const ScoreList& a, const ScoreList& b) {
    for (int r = 1; r <= ScoreCount; ++r) {
        if (!SameEntry(a[r], b[r])) {
            return false;
        }
    }
    return true;
}

// The first rank of list not yet taken whose entry matches entry; 0 for none.
int TakeMatch(const ScoreList& list, RangeArray<bool, 1, ScoreCount>& taken,
              const TScoreEntry& entry) {
    for (int r = 1; r <= ScoreCount; ++r) {
        if (!taken[r] && SameEntry(list[r], entry)) {
            taken[r] = true;
            return r;
        }
    }
    return 0;
}

// Where an entry comes from decides its place among equal times.
enum Origin { FromBase, FromTheirs, FromOurs };

struct Candidate {
    TScoreEntry Entry;
    Origin From;
    int Rank;      // in the list it comes from
    int OursRank;  // its rank in ours, 0 when ours does not hold it
};

}  // namespace

MergedBestTimes MergeBestTimes(const ScoreList& base, const ScoreList& ours,
                               const ScoreList& theirs) {
    MergedBestTimes merged;
    if (SameEntries(base, theirs)) {
        merged.Scores = ours;
        for (int r = 1; r <= ScoreCount; ++r) {
            merged.RankOfOurs[r] = r;
        }
        return merged;
    }

    // 1. Base's entries that both sides kept.
    std::vector<Candidate> candidates;
    RangeArray<bool, 1, ScoreCount> oursTaken{};
    RangeArray<bool, 1, ScoreCount> theirsTaken{};
    for (int r = 1; r <= ScoreCount; ++r) {
        const int o = TakeMatch(ours, oursTaken, base[r]);
        const int t = TakeMatch(theirs, theirsTaken, base[r]);
        if (o != 0 && t != 0) {
            candidates.push_back({ours[o], FromBase, r, o});
        }
    }
    // 2. The new entries of either side.
    for (int r = 1; r <= ScoreCount; ++r) {
        if (!theirsTaken[r]) {
            candidates.push_back({theirs[r], FromTheirs, r, 0});
        }
        if (!oursTaken[r]) {
            candidates.push_back({ours[r], FromOurs, r, r});
        }
    }
    // 3. In order of time, the earlier recorded first; the ten best.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.Entry.Seconds != b.Entry.Seconds) {
            return a.Entry.Seconds < b.Entry.Seconds;
        }
        if (a.From != b.From) {
            return a.From < b.From;
        }
        return a.Rank < b.Rank;
    });
    // Both sides hold ten entries, so there are always ten to keep: every
    // base entry one side removed left room for a new one there.
    ResetScores(merged.Scores);
    int rank = 0;
    for (const Candidate& kept : candidates) {
        if (rank == ScoreCount) {
            break;
        }
        ++rank;
        merged.Scores[rank] = kept.Entry;
        if (kept.OursRank != 0) {
            merged.RankOfOurs[kept.OursRank] = rank;
        }
    }
    return merged;
}

}  // namespace zandvonk
