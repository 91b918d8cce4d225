// The statistics file: its layout, the untrusted counts it may carry, the
// files it leaves alone, and games in one folder counting into it at once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/statistics_record.h"
#include "store/statistics_file.h"
#include "store/store_file.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

namespace fs = std::filesystem;

// Bytes of one int32, little-endian.
std::vector<uint8_t> Le(int32_t v) {
    // Shifting the unsigned value is well defined for negative counts too: -1 gives four 0xFF
    // bytes, and 1234 (0x04D2) gives D2 04 00 00.
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
}

// A file image put together by hand, independent of the writer.
std::vector<uint8_t> HandImage(const std::vector<int32_t>& normal,
                               const std::vector<int32_t>& withoutGuessing, uint8_t version = 1) {
    // Eight header bytes come first, then whatever the callers pass. With six numbers per mode
    // that makes 8 + 2 * 6 * 4 = 56 bytes. The lengths of the lists are not checked here, so a
    // caller must give six numbers for a valid image.
    std::vector<uint8_t> bytes = {'Z', 'V', 'S', 'T', version, 0, 0, 0};
    for (const auto* mode : {&normal, &withoutGuessing}) {
        for (const int32_t v : *mode) {
            const std::vector<uint8_t> le = Le(v);
            bytes.insert(bytes.end(), le.begin(), le.end());
        }
    }
    return bytes;
}

// Both modes hold possible counts (7 won of 12, streaks 2 and 4), so a read keeps them, and they
// differ, so swapped modes would show.
StatisticsRecord Played() {
    return {{12, 7, 2, 4, 1234}, {300, 1, 0, 1, 999}};
}

// A count added, as a game would add one.
void AddWin(StatisticsRecord& r) {
    // The current streak has to go up before the longest is compared with it. From zeros this
    // gives 1, 1, 1, 1, 10; from 10, 5, 1, 3, 500 it gives 11, 6, 2, 3, 510, the longest streak
    // staying at 3.
    ++r.Normal.Played;
    ++r.Normal.Won;
    ++r.Normal.CurrentStreak;
    r.Normal.LongestStreak = std::max(r.Normal.LongestStreak, r.Normal.CurrentStreak);
    r.Normal.WonSeconds += 10;
}

class StatisticsFile : public ::testing::Test {
protected:
    // What the update hands back lands in the shared member, where a test can compare it
    // afterwards or fill it beforehand to see that it stays untouched.
    WriteResult Update(const std::function<void(StatisticsRecord&)>& change) {
        return UpdateStatisticsFile(file, change, written);
    }

    // The next count starts from zeros, whatever the file held, and leaves
    // just that one win in it.
    void ExpectAWinCountedFromZeros() {
        // Starts out different from zeros, so the comparison below passes only if the change
        // really ran and was given zeros.
        StatisticsRecord seen = Played();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Update([&](StatisticsRecord& r) {
                      seen = r;
                      AddWin(r);
                  }).Outcome,
                  WriteOutcome::Written);
        EXPECT_EQ(seen, StatisticsRecord{});
        EXPECT_EQ(ReadBytes(file), HandImage({1, 1, 1, 1, 10, 0}, {0, 0, 0, 0, 0, 0}));
    }

    TempFolder folder;
    // Built from the folder, so the folder must stay declared above it: members are initialised in
    // order of declaration.
    fs::path file = StatisticsFileBeside(folder / std::string(StoreFileName));
    StatisticsRecord written;
};

TEST_F(StatisticsFile, LettersVersionThenSixNumbersPerMode) {
    EXPECT_EQ(file, folder / "zandvonk-statistieken.cfg");
    ASSERT_EQ(Update([](StatisticsRecord& r) { r = Played(); }).Outcome, WriteOutcome::Written);
    // The bytes are compared with a hand-made image before the reader is tried, so a layout
    // mistake shared by writer and reader would still be caught.
    EXPECT_EQ(ReadBytes(file), HandImage({12, 7, 2, 4, 1234, 0}, {300, 1, 0, 1, 999, 0}));
    EXPECT_EQ(written, Played());

    const StatisticsFileContent read = ReadStatisticsFile(file);
    EXPECT_TRUE(read.Writable);
    EXPECT_TRUE(read.FromFile);
    EXPECT_EQ(read.Record, Played());
}

TEST_F(StatisticsFile, AMissingFileCountsFromZeros) {
    const StatisticsFileContent read = ReadStatisticsFile(file);
    EXPECT_TRUE(read.Writable);
    // A missing file differs from a foreign one only in being writable: neither gives counts, but
    // this one may be created.
    EXPECT_FALSE(read.FromFile);
    EXPECT_EQ(read.Record, StatisticsRecord{});

    ExpectAWinCountedFromZeros();
    // The update leaves nothing beside the statistics file in the folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"zandvonk-statistieken.cfg"});
}

// Counts that no counting could have made are taken as zeros, in that mode
// alone: the other mode's counts stay, and the next count replaces only the
// impossible ones.
TEST_F(StatisticsFile, ImpossibleCountsAreTakenAsZerosInTheirModeAndReplaced) {
    struct Case {
        const char* Name;
        std::vector<int32_t> Normal;
        std::vector<int32_t> WithoutGuessing;
    };
    const std::vector<int32_t> fine = {10, 5, 1, 3, 500, 0};
    const ModeStatistics fineCounts{10, 5, 1, 3, 500};
    // Each number is fine against the games won (4 and 3 of 5), but a current streak of 4 cannot
    // exceed a longest streak of 3.
    const std::vector<int32_t> bad = {10, 5, 4, 3, 50, 0};
    // Some rows break more than one rule at once: with 2 won, a current streak of 3 forces a
    // longest streak above the wins as well. A longest streak above the wins also has a row of its
    // own.
    const Case cases[] = {
        {"negative played", {-1, 0, 0, 0, 0, 0}, fine},
        {"negative won", {5, -1, 0, 0, 0, 0}, fine},
        {"negative current streak", {5, 2, -1, 1, 0, 0}, fine},
        {"negative longest streak", {5, 2, 0, -1, 0, 0}, fine},
        {"negative seconds", {5, 2, 1, 2, -30, 0}, fine},
        {"most negative played", {INT32_MIN, 0, 0, 0, 0, 0}, fine},
        {"won above played", {3, 4, 0, 4, 40, 0}, fine},
        {"current streak above won", {10, 2, 3, 3, 20, 0}, fine},
        {"longest streak above won", {10, 2, 0, 3, 20, 0}, fine},
        {"longest below current", bad, fine},
        {"in the other mode", fine, bad},
        {"in both modes", bad, bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(file, HandImage(c.Normal, c.WithoutGuessing));
        // The expected result follows from the row itself: a mode keeps its counts exactly when
        // the row gave it the sound list.
        const bool normalKept = c.Normal == fine;
        const bool otherKept = c.WithoutGuessing == fine;
        const StatisticsRecord kept{normalKept ? fineCounts : ModeStatistics{},
                                    otherKept ? fineCounts : ModeStatistics{}};
        const StatisticsFileContent read = ReadStatisticsFile(file);
        EXPECT_TRUE(read.Writable);
        // One surviving mode is enough to count as read from the file. With both modes bad this is
        // false, yet the file stays writable.
        EXPECT_EQ(read.FromFile, normalKept || otherKept);
        EXPECT_EQ(read.Record, kept);

        // The next count goes on from what was kept.
        StatisticsRecord seen;
        ASSERT_EQ(Update([&](StatisticsRecord& r) {
                      seen = r;
                      AddWin(r);
                  }).Outcome,
                  WriteOutcome::Written);
        EXPECT_EQ(seen, kept);
        // The win goes to the normal mode only, so a zeroed other mode must still be zero after
        // the write. For "in the other mode" that means 11, 6, 2, 3, 510 beside five zeros.
        StatisticsRecord expected = kept;
        AddWin(expected);
        EXPECT_EQ(ReadStatisticsFile(file).Record, expected);
    }
}

// What is not checked is taken as it is: the edges of the sound counts, and
// bytes that carry no meaning (which the next write makes zero again).
TEST_F(StatisticsFile, SoundCountsAndMeaninglessBytesAreTakenAsTheyAre) {
    // Equal values are allowed: won may equal played, and a longest streak of 5 may equal 5 wins
    // while the current streak is 0. The sixth numbers, 77 and -1, must not make a mode unsound.
    std::vector<uint8_t> bytes =
        HandImage({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 77}, {5, 5, 0, 5, 0, -1});
    bytes[5] = 0xAA;
    bytes[7] = 0x01;
    WriteBytes(file, bytes);
    const StatisticsRecord expected = {{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
                                       {5, 5, 0, 5, 0}};
    EXPECT_EQ(ReadStatisticsFile(file).Record, expected);
    // The change does nothing, yet the file is written anew. AddWin would not do here, as adding
    // to INT32_MAX overflows.
    ASSERT_EQ(Update([](StatisticsRecord&) {}).Outcome, WriteOutcome::Written);
    EXPECT_EQ(ReadBytes(file), HandImage({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 0},
                                         {5, 5, 0, 5, 0, 0}));
}

// Not ours to write: the game neither counts into it nor changes a byte.
TEST_F(StatisticsFile, AFileThatIsNotOursIsLeftAlone) {
    const std::vector<uint8_t> ours = HandImage({12, 7, 2, 4, 1234, 0}, {300, 1, 0, 1, 999, 0});
    std::vector<uint8_t> otherLetters = ours;
    // Only the last of the four letters differs; the length, version and counts remain right.
    otherLetters[3] = 'G';
    struct Case {
        const char* Name;
        std::vector<uint8_t> Bytes;
    };
    // The length must match exactly: 55 and 57 bytes are refused just like none at all. The
    // version rows carry possible counts, so the version alone decides.
    const Case cases[] = {
        {"empty", {}},
        {"one byte short", std::vector<uint8_t>(ours.begin(), ours.end() - 1)},
        {"one byte long",
         [&] {
             std::vector<uint8_t> b = ours;
             b.push_back(0);
             return b;
         }()},
        {"version 2", HandImage({1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, 2)},
        {"version 255", HandImage({1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, 255)},
        {"version 0", HandImage({1, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, 0)},
        {"other letters", otherLetters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(file, c.Bytes);
        const StatisticsFileContent read = ReadStatisticsFile(file);
        EXPECT_FALSE(read.Writable);
        EXPECT_FALSE(read.FromFile);
        EXPECT_EQ(read.Record, StatisticsRecord{});
        bool changed = false;
        // Filled beforehand, so that the check below shows a refused update leaves the caller's
        // record as it was.
        written = Played();
        EXPECT_EQ(Update([&](StatisticsRecord&) { changed = true; }).Outcome,
                  WriteOutcome::LeftAlone);
        EXPECT_FALSE(changed);
        EXPECT_EQ(written, Played());
        EXPECT_EQ(ReadBytes(file), c.Bytes);
    }
}

TEST_F(StatisticsFile, AReadOnlyFileOrAFolderInItsPlaceIsLeftAlone) {
    // The content is valid, so only the permissions, and later the folder, can be the reason for
    // leaving it alone.
    const std::vector<uint8_t> ours = HandImage({2, 1, 1, 1, 8, 0}, {0, 0, 0, 0, 0, 0});
    WriteBytes(file, ours);
    // Without an option this replaces all the permissions, which takes the write bit away from
    // everyone.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(ReadStatisticsFile(file).Writable);
    EXPECT_EQ(Update(AddWin).Outcome, WriteOutcome::LeftAlone);
    EXPECT_EQ(ReadBytes(file), ours);

    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    // The file has to go first, since a folder cannot be created over an existing file.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_FALSE(ReadStatisticsFile(file).Writable);
    EXPECT_EQ(Update(AddWin).Outcome, WriteOutcome::LeftAlone);
    EXPECT_TRUE(fs::is_directory(file));
}

// Games in one folder count at the same moment, over and over: the lock
// makes them take turns, and no game is lost.
TEST_F(StatisticsFile, GamesCountingAtOnceLoseNoGame) {
    constexpr int Processes = 4;
    constexpr int GamesEach = 40;
    // The pipe serves as a starting gate: nothing is ever written to it, and the children wait in
    // read until its last write end is closed.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            // The child has closed its own write end by now; if it kept it open, read would never
            // see the end of the pipe and would wait forever.
            char byte;
            [[maybe_unused]] const ssize_t n = ::read(start[0], &byte, 1);
            // Stays false after the first failed write, and the remaining games are then skipped.
            // It becomes the exit code, because a failure noted in a child would not reach the
            // parent's test result. Leaving through _exit also keeps the child from running the
            // fixture's destructors or the other tests.
            bool ok = true;
            for (int g = 0; g < GamesEach; ++g) {
                StatisticsRecord after;
                // Even processes win every game in p + 1 seconds, odd ones
                // lose every game without guessing.
                ok = ok && UpdateStatisticsFile(
                               file,
                               [&](StatisticsRecord& r) {
                                   if (p % 2 == 0) {
                                       ++r.Normal.Played;
                                       ++r.Normal.Won;
                                       r.Normal.WonSeconds += p + 1;
                                   } else {
                                       ++r.WithoutGuessing.Played;
                                   }
                               },
                               after)
                                   .Outcome == WriteOutcome::Written;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(start[0]);
    ::close(start[1]);  // all start together
    // All children must have ended before the totals are read.
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const StatisticsRecord now = ReadStatisticsFile(file).Record;
    // Two of the four processes are even, so 2 * 40 = 80 wins. Had two games read the same counts
    // and both written, the total would come out lower.
    EXPECT_EQ(now.Normal.Played, 2 * GamesEach);
    EXPECT_EQ(now.Normal.Won, 2 * GamesEach);
    // Processes 0 and 2 add 1 and 3 seconds a game: 40 * 4 = 160.
    EXPECT_EQ(now.Normal.WonSeconds, GamesEach * (1 + 3));
    EXPECT_EQ(now.WithoutGuessing.Played, 2 * GamesEach);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"zandvonk-statistieken.cfg"});
}

}  // namespace
}  // namespace zandvonk
