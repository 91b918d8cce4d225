// Two games in one folder: the three-way merge of best-time lists, and the
// keepers of two games saving into one store file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <sstream>
#include <string>

#include "child_run.h"
#include "store/best_times_merge.h"
#include "store/store_file.h"
#include "store/store_keeper.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::TempFolder;

namespace fs = std::filesystem;

// A list from text such as "50 Anna, 60 oud": these entries from rank 1 on,
// the default entries after them.
ScoreList List(const std::string& text) {
    ScoreList list;
    ResetScores(list);
    std::istringstream in(text);
    std::string entry;
    int r = 1;
    while (std::getline(in >> std::ws, entry, ',')) {
        const auto space = entry.find(' ');
        list[r].Seconds = std::stoi(entry.substr(0, space));
        list[r].SetName(entry.substr(space + 1));
        ++r;
    }
    return list;
}

// The same text for a list, with the trailing default entries left out.
std::string Text(const ScoreList& list) {
    int last = ScoreCount;
    while (last > 0 && list[last].Seconds == UnfilledSeconds && list[last].Name() == DefaultName) {
        --last;
    }
    std::string text;
    for (int r = 1; r <= last; ++r) {
        text += (r > 1 ? ", " : "") + std::to_string(list[r].Seconds) + " " + list[r].Name();
    }
    return text;
}

struct MergeCase {
    const char* name;
    const char* base;
    const char* ours;
    const char* theirs;
    const char* merged;
    int oursRank;      // a rank of ours to follow
    int expectedRank;  // where it ends up, 0 when it fell out
};

// clang-format off
const MergeCase MergeCases[] = {
    {"NothingNewOnDiskLeavesOursAsItIs",
     "30 oud", "20 ons, 30 oud", "30 oud", "20 ons, 30 oud", 1, 1},
    {"EachSideOneNewTime",
     "", "50 ons", "40 hun", "40 hun, 50 ons", 1, 2},
    {"EqualTimesBaseFirstThenTheirsThenOurs",
     "30 oud", "30 oud, 30 ons", "30 oud, 30 hun", "30 oud, 30 hun, 30 ons", 2, 3},
    {"OurResetKeepsOnlyTheirNewTime",
     "10 a, 20 b", "", "5 hun, 10 a, 20 b", "5 hun", 1, 2},
    {"TheirResetKeepsOnlyOurNewTime",
     "10 a, 20 b", "10 a, 15 ons, 20 b", "", "15 ons", 2, 1},
    {"TheirResetTakesOurOldEntriesOut",
     "10 a, 20 b", "10 a, 15 ons, 20 b", "", "15 ons", 1, 0},
    {"AnEntryPushedOutOnOneSideStaysOut",
     "10 a, 20 b, 30 c, 40 d, 50 e, 60 f, 70 g, 80 h, 90 i, 100 j",
     "5 ons, 10 a, 20 b, 30 c, 40 d, 50 e, 60 f, 70 g, 80 h, 90 i",
     "10 a, 20 b, 30 c, 40 d, 50 e, 60 f, 70 g, 80 h, 90 i, 95 hun",
     "5 ons, 10 a, 20 b, 30 c, 40 d, 50 e, 60 f, 70 g, 80 h, 90 i", 1, 1},
    {"TenBestOfBothSides",
     "", "1 o1, 3 o3, 5 o5, 7 o7, 9 o9, 11 o11", "2 h2, 4 h4, 6 h6, 8 h8, 10 h10, 12 h12",
     "1 o1, 2 h2, 3 o3, 4 h4, 5 o5, 6 h6, 7 o7, 8 h8, 9 o9, 10 h10", 6, 0},
    {"TheSameNewEntryOnBothSidesIsTwoWins",
     "", "50 Anoniem", "50 Anoniem", "50 Anoniem, 50 Anoniem", 1, 2},
};
// clang-format on

TEST(MergeBestTimes, KeepsEveryNewTimeOfBothSidesAndNothingARemovalTookOut) {
    for (const MergeCase& c : MergeCases) {
        SCOPED_TRACE(c.name);
        const MergedBestTimes merged = MergeBestTimes(List(c.base), List(c.ours), List(c.theirs));
        EXPECT_EQ(Text(merged.Scores), c.merged);
        EXPECT_EQ(merged.RankOfOurs[c.oursRank], c.expectedRank);
    }
}

TEST(MergeBestTimes, BytesWithoutMeaningDoNotCountAsAChange) {
    const ScoreList base = List("30 oud, 40 ouder");
    ScoreList theirs = base;
    theirs[1].NameChars[20] = 0x77;  // beyond the name's length
    theirs[2].Fill = {1, 2, 3};
    // Ours in an order the merge itself would never make: left as it is.
    const ScoreList ours = List("50 b, 40 a");
    const MergedBestTimes merged = MergeBestTimes(base, ours, theirs);
    EXPECT_EQ(merged.Scores, ours);
    EXPECT_EQ(merged.RankOfOurs[2], 2);
}

// --- Two keepers, one file ---------------------------------------------------

// A game's side: its keeper and the list in its memory.
struct GameSide {
    explicit GameSide(const fs::path& path) : keeper(path) { keeper.Load(store); }
    // Puts a won time in at its rank, as the best-time entry does.
    void Win(int32_t seconds, const std::string& name) {
        int r = ScoreCount;
        while (r > 1 && store.Scores[r - 1].Seconds > seconds) {
            store.Scores[r] = store.Scores[r - 1];
            --r;
        }
        store.Scores[r].Seconds = seconds;
        store.Scores[r].SetName(name);
        highlightRank = r;
    }
    std::optional<SaveError> Save() {
        return ErrorToTell(keeper.Save(store.Scores, store.Slots, highlightRank));
    }

    StoreKeeper keeper;
    TStoreRecord store;
    int32_t highlightRank = 0;
};

// A store file in folder with these best times.
fs::path StoreWith(const TempFolder& folder, const char* scores) {
    fs::path file = folder / std::string(StoreFileName);
    TStoreRecord start = test_support::PlayedStore();
    start.Scores = List(scores);
    SaveStore(start, file);
    return file;
}

std::string TextOnDisk(const fs::path& path) {
    TStoreRecord store;
    LoadStore(store, path);
    return Text(store.Scores);
}

TEST(StoreKeeper, TwoGamesInOneFolderKeepEachOthersTimesWhicheverSavesLast) {
    for (const bool annaFirst : {true, false}) {
        SCOPED_TRACE(annaFirst ? "Anna saves first" : "Bram saves first");
        TempFolder folder;
        const fs::path file = StoreWith(folder, "60 oud");

        GameSide anna(file);
        GameSide bram(file);
        anna.Win(50, "Anna");
        bram.Win(40, "Bram");
        GameSide& firstSaver = annaFirst ? anna : bram;
        GameSide& lastSaver = annaFirst ? bram : anna;
        ASSERT_EQ(firstSaver.Save(), std::nullopt);
        ASSERT_EQ(lastSaver.Save(), std::nullopt);
        EXPECT_EQ(TextOnDisk(file), "40 Bram, 50 Anna, 60 oud");
        // The last to save sees both, its own entry still highlighted.
        EXPECT_EQ(Text(lastSaver.store.Scores), "40 Bram, 50 Anna, 60 oud");
        EXPECT_EQ(lastSaver.highlightRank, annaFirst ? 1 : 2);
        // And saving once more (at the close) changes nothing for either.
        ASSERT_EQ(firstSaver.Save(), std::nullopt);
        EXPECT_EQ(TextOnDisk(file), "40 Bram, 50 Anna, 60 oud");
        EXPECT_EQ(Text(firstSaver.store.Scores), "40 Bram, 50 Anna, 60 oud");
        // The slots are each game's own.
        EXPECT_EQ(firstSaver.store.Slots, test_support::PlayedStore().Slots);
    }
}

TEST(StoreKeeper, AResetHoldsAgainstAnotherGamesLaterSave) {
    TempFolder folder;
    const fs::path file = StoreWith(folder, "10 a, 20 b");
    GameSide resetter(file);
    GameSide other(file);

    other.Win(15, "nieuw");
    ASSERT_EQ(other.Save(), std::nullopt);
    ResetScores(resetter.store.Scores);
    ASSERT_EQ(resetter.Save(), std::nullopt);
    EXPECT_EQ(TextOnDisk(file), "15 nieuw");
    // The other game still holds the old entries in memory; its next save
    // must not bring them back.
    ASSERT_EQ(other.Save(), std::nullopt);
    EXPECT_EQ(TextOnDisk(file), "15 nieuw");
    EXPECT_EQ(Text(other.store.Scores), "15 nieuw");
}

// When a save could not write the file, what the file still holds is the
// base for the next try: a reset made before then still holds, and a time
// that never reached the disk is not taken for one another game removed.
TEST(StoreKeeper, AnUnwrittenSaveLeavesTheFileAsTheBase) {
    const test_support::ChildResult result = test_support::RunInChild([] {
        TempFolder folder;
        const fs::path file = StoreWith(folder, "10 a");
        GameSide resetter(file);
        GameSide other(file);
        other.Win(15, "nieuw");
        other.Save();
        ResetScores(resetter.store.Scores);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit unlimited = limit;
        limit.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool failed = resetter.Save().has_value();
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        const bool saved = !resetter.Save().has_value();
        return std::string(failed ? "failed" : "written") + ", then " +
               (saved ? "written" : "failed") + ": " + TextOnDisk(file);
    });
    ASSERT_TRUE(result.Finished) << result.Text;
    EXPECT_EQ(result.Text, "failed, then written: 15 nieuw");

    // No folder at first: the time stays this game's own once the folder
    // and another game's file appear.
    TempFolder folder;
    const fs::path file = folder / "later" / std::string(StoreFileName);
    GameSide early(file);
    early.Win(30, "vroeg");
    ASSERT_EQ(early.Save(), std::nullopt);
    EXPECT_FALSE(fs::exists(file));
    fs::create_directory(folder / "later");
    GameSide late(file);
    late.Win(20, "laat");
    ASSERT_EQ(late.Save(), std::nullopt);
    ASSERT_EQ(early.Save(), std::nullopt);
    EXPECT_EQ(TextOnDisk(file), "20 laat, 30 vroeg");
}

}  // namespace
}  // namespace zandvonk
