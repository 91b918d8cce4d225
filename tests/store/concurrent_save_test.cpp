// Games saving into one file at the same moment: each adds a time, or one
// resets the list, all at once, round after round. Nothing a game saved is
// lost, and nothing a reset or a better time removed comes back. Also the
// lock itself: a slow save elsewhere is waited for, a bounded wait gives up
// without writing, and any fixed-size file can be updated under it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "model/mode_record.h"
#include "model/statistics_record.h"
#include "model/store_record.h"
#include "store/file_lock.h"
#include "store/locked_update.h"
#include "store/mode_file.h"
#include "store/mode_keeper.h"
#include "store/statistics_file.h"
#include "store/store_file.h"
#include "store/store_keeper.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::TempFolder;

namespace fs = std::filesystem;

constexpr int Rounds = 100;

// The time a game enters goes in at its rank, the rest moving down, as the
// best-time entry does.
void EnterTime(ScoreList& scores, int32_t seconds, const std::string& name) {
    int rank = 1;
    while (rank <= ScoreCount && scores[rank].Seconds <= seconds) {
        ++rank;
    }
    for (int r = ScoreCount; r > rank; --r) {
        scores[r] = scores[r - 1];
    }
    scores[rank] = TScoreEntry{};
    scores[rank].Seconds = seconds;
    scores[rank].SetName(name);
}

// A full list of real times, 100..109 seconds: every time a game adds
// pushes the slowest one out.
ScoreList FullList() {
    ScoreList scores;
    for (int r = 1; r <= ScoreCount; ++r) {
        scores[r].Seconds = 99 + r;
        scores[r].SetName("Oud " + std::to_string(r));
    }
    return scores;
}

enum class Kind { Store, Mode };

// One game's whole run as far as the file goes: load, change the list, save.
class Game {
public:
    Game(Kind fileKind, const fs::path& file) : kind(fileKind), store(file), mode(file) {}

    void Load() {
        if (kind == Kind::Store) {
            store.Load(record);
        } else {
            mode.Load(modeRecord);
        }
    }
    ScoreList& Scores() { return kind == Kind::Store ? record.Scores : modeRecord.Scores; }
    std::optional<SaveError> Save() {
        int32_t rank = 0;
        if (kind == Kind::Store) {
            return ErrorToTell(store.Save(record.Scores, record.Slots, rank));
        }
        return ErrorToTell(mode.Save(modeRecord, rank));
    }

private:
    Kind kind;
    StoreKeeper store;
    ModeKeeper mode;
    TStoreRecord record;
    ModeRecord modeRecord;
};

void WriteList(Kind kind, const fs::path& file, const ScoreList& scores) {
    if (kind == Kind::Store) {
        TStoreRecord record;
        SetStoreDefaults(record);
        record.Scores = scores;
        ASSERT_EQ(WriteStoreFile(record, file).Outcome, WriteOutcome::Written);
    } else {
        ModeRecord mode;
        mode.Scores = scores;
        ASSERT_EQ(WriteModeFile(mode, file).Outcome, WriteOutcome::Written);
    }
}

ScoreList ReadList(Kind kind, const fs::path& file) {
    if (kind == Kind::Store) {
        TStoreRecord record;
        LoadStore(record, file);
        return record.Scores;
    }
    ModeRecord mode;
    LoadModeFile(mode, file);
    return mode.Scores;
}

std::string Describe(const ScoreList& scores) {
    std::string text;
    for (int r = 1; r <= ScoreCount; ++r) {
        text += std::to_string(scores[r].Seconds) + " " + scores[r].Name() + "; ";
    }
    return text;
}

struct RoundCase {
    const char* name;
    Kind kind;
    int adders;  // games that each add one time
    bool reset;  // one more game resets the list
};

// Every game loads first, then all save at the same moment: they wait for
// the parent to close a pipe, which wakes them together.
TEST(ConcurrentSave, NoTimeIsLostAndNoRemovedTimeComesBack) {
    const RoundCase cases[] = {
        {"TwoGamesStoreFile", Kind::Store, 2, false},
        {"FourGamesStoreFile", Kind::Store, 4, false},
        {"TwoGamesModeFile", Kind::Mode, 2, false},
        {"FourGamesModeFile", Kind::Mode, 4, false},
        {"ThreeGamesAndAResetStoreFile", Kind::Store, 3, true},
        {"OneGameAndAResetModeFile", Kind::Mode, 1, true},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = c.kind == Kind::Store
                                  ? folder / std::string(StoreFileName)
                                  : ModeFileBeside(folder / std::string(StoreFileName));
        // Whatever the order of the saves, the list ends as this: the new
        // times first, then the old list, or the defaults after a reset.
        ScoreList expected = c.reset ? ScoreList{} : FullList();
        if (c.reset) {
            ResetScores(expected);
        }
        for (int g = 0; g < c.adders; ++g) {
            EnterTime(expected, 50 + g, "Spel " + std::to_string(g));
        }
        int lostRounds = 0;
        for (int round = 0; round < Rounds; ++round) {
            ASSERT_NO_FATAL_FAILURE(WriteList(c.kind, file, FullList()));
            int start[2];
            int loaded[2];
            ASSERT_EQ(::pipe(start), 0);
            ASSERT_EQ(::pipe(loaded), 0);
            std::vector<pid_t> games;
            const int count = c.adders + (c.reset ? 1 : 0);
            for (int g = 0; g < count; ++g) {
                const pid_t pid = ::fork();
                if (pid == 0) {
                    ::close(start[1]);
                    ::close(loaded[0]);
                    Game game(c.kind, file);
                    game.Load();
                    const char done = 'l';
                    [[maybe_unused]] const ssize_t told = ::write(loaded[1], &done, 1);
                    if (g < c.adders) {
                        EnterTime(game.Scores(), 50 + g, "Spel " + std::to_string(g));
                    } else {
                        ResetScores(game.Scores());
                    }
                    char byte;
                    [[maybe_unused]] const ssize_t n = ::read(start[0], &byte, 1);
                    ::_exit(game.Save() ? 1 : 0);
                }
                games.push_back(pid);
            }
            ::close(start[0]);
            ::close(loaded[1]);
            // Every game has loaded before the start is given, or a reset
            // loaded late would rightly clear the others' times.
            char done;
            for (int g = 0; g < count; ++g) {
                ASSERT_EQ(::read(loaded[0], &done, 1), 1);
            }
            ::close(loaded[0]);
            ::close(start[1]);
            for (const pid_t pid : games) {
                int status = 0;
                ::waitpid(pid, &status, 0);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
            const ScoreList now = ReadList(c.kind, file);
            if (now != expected) {
                ++lostRounds;
                ADD_FAILURE() << "round " << round << ": " << Describe(now) << "\nexpected "
                              << Describe(expected);
                if (lostRounds >= 3) {
                    break;
                }
            }
        }
    }
}

// Another game's save that takes long (a slow USB stick, a network folder)
// holds the lock far beyond a second, and a save that went on without it
// would read the file before that game wrote it and write over its change.
// Each case: a child starts a slow save (it tells when it holds the lock,
// then takes 1.5 s), and meanwhile this process saves the same file; in the
// end both changes are in the file.
enum class SlowSave { Count, Reset, BestTime };

struct SlowSaveCase {
    const char* name;
    SlowSave ours;  // this process's save, made while the child's is slow
};

// Runs slow in a child, writing the pipe once it holds the lock.
void SlowStatisticsCount(const fs::path& file, int told) {
    StatisticsRecord after;
    UpdateStatisticsFile(
        file,
        [&](StatisticsRecord& r) {
            const char held = 'h';
            [[maybe_unused]] const ssize_t n = ::write(told, &held, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ++r.Normal.Played;
        },
        after);
}

void SlowBestTime(const fs::path& file, int told) {
    const FileLock lock(file);
    std::optional<ScoreList> scores = ReadStoredScores(file);
    const char held = 'h';
    [[maybe_unused]] const ssize_t n = ::write(told, &held, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    TStoreRecord record;
    SetStoreDefaults(record);
    record.Scores = scores.value_or(FullList());
    EnterTime(record.Scores, 30, "Traag");
    WriteStoreFile(record, file);
}

TEST(ConcurrentSave, ASlowSaveElsewhereIsWaitedForAndLosesNothing) {
    const SlowSaveCase cases[] = {
        {"ACountDuringASlowCount", SlowSave::Count},
        {"AResetDuringASlowCount", SlowSave::Reset},
        {"ABestTimeDuringASlowBestTime", SlowSave::BestTime},
    };
    for (const SlowSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path store = folder / std::string(StoreFileName);
        const fs::path statistics = StatisticsFileBeside(store);
        ASSERT_NO_FATAL_FAILURE(WriteList(Kind::Store, store, FullList()));
        StatisticsRecord written;
        ASSERT_EQ(UpdateStatisticsFile(
                      statistics,
                      [](StatisticsRecord& r) {
                          r.Normal = {50, 0, 0, 0, 0};
                      },
                      written)
                      .Outcome,
                  WriteOutcome::Written);
        StoreKeeper keeper(store);
        TStoreRecord ours;
        keeper.Load(ours);

        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(told[0]);
            if (c.ours == SlowSave::BestTime) {
                SlowBestTime(store, told[1]);
            } else {
                SlowStatisticsCount(statistics, told[1]);
            }
            ::_exit(0);
        }
        ::close(told[1]);
        char held = 0;
        ASSERT_EQ(::read(told[0], &held, 1), 1);
        ::close(told[0]);
        // The child is halfway through its save now.
        switch (c.ours) {
            case SlowSave::Count:
                EXPECT_EQ(UpdateStatisticsFile(
                              statistics, [](StatisticsRecord& r) { ++r.Normal.Played; }, written)
                              .Outcome,
                          WriteOutcome::Written);
                break;
            case SlowSave::Reset:
                EXPECT_EQ(
                    UpdateStatisticsFile(
                        statistics, [](StatisticsRecord& r) { r = StatisticsRecord{}; }, written)
                        .Outcome,
                    WriteOutcome::Written);
                break;
            case SlowSave::BestTime: {
                int32_t rank = 0;
                EnterTime(ours.Scores, 20, "Wachter");
                EXPECT_EQ(ErrorToTell(keeper.Save(ours.Scores, ours.Slots, rank)), std::nullopt);
                break;
            }
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

        const int32_t played = ReadStatisticsFile(statistics).Record.Normal.Played;
        const ScoreList now = ReadList(Kind::Store, store);
        switch (c.ours) {
            case SlowSave::Count:
                EXPECT_EQ(played, 52) << "a game's count was lost";
                break;
            case SlowSave::Reset:
                EXPECT_EQ(played, 0) << "the reset was undone";
                break;
            case SlowSave::BestTime:
                EXPECT_EQ(now[1].Name(), "Wachter") << Describe(now);
                EXPECT_EQ(now[2].Name(), "Traag") << Describe(now);
                break;
        }
        EXPECT_EQ(folder.Names().size(), 2u) << "a lock file was left behind";
    }
}

// A lock another game keeps (hung, say) holds the save up for as long as it
// is kept; a wait with a bound gives up, says so, and writes nothing. Once
// the lock is free, the save is made.
TEST(ConcurrentSave, ALockHeldElsewhereIsWaitedForUntilTheWaitGivesUp) {
    TempFolder folder;
    const fs::path file = folder / std::string(StoreFileName);
    ASSERT_NO_FATAL_FAILURE(WriteList(Kind::Store, file, FullList()));
    const std::vector<uint8_t> before = test_support::ReadBytes(file);

    StoreKeeper keeper(file, WaitAtMost(std::chrono::milliseconds(50)));
    TStoreRecord store;
    keeper.Load(store);
    EnterTime(store.Scores, 42, "Wachter");
    int32_t rank = 1;
    {
        const FileLock held(file);
        ASSERT_TRUE(held.Held());
        const FileLock second(file, WaitAtMost(std::chrono::milliseconds(50)));
        EXPECT_TRUE(second.GaveUp());
        EXPECT_EQ(ErrorToTell(keeper.Save(store.Scores, store.Slots, rank)), SaveError::LockBusy());
        EXPECT_EQ(test_support::ReadBytes(file), before);
    }
    StoreKeeper patient(file);
    patient.Load(store);
    EnterTime(store.Scores, 42, "Wachter");
    EXPECT_EQ(ErrorToTell(patient.Save(store.Scores, store.Slots, rank)), std::nullopt);
    EXPECT_EQ(ReadList(Kind::Store, file)[1].Name(), "Wachter");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{std::string(StoreFileName)});
}

// The road for any file of a fixed size that games add to, like a count of
// games played: read, add, write, under the lock. Processes adding at once
// lose no count; a file of the wrong size starts from zeros; declining to
// write leaves the file as it is.
TEST(ConcurrentSave, UpdateImageFileAddsUpAcrossProcesses) {
    TempFolder folder;
    const fs::path file = folder / "tellers.cfg";
    constexpr int Processes = 4;
    constexpr int AddsEach = 50;
    test_support::WriteBytes(file, {1, 2, 3});  // wrong size: counts from zero

    const auto addOne = [&](uint32_t& seenBefore) {
        std::array<uint8_t, 8> image{};
        return UpdateImageFile(file, image, [&](bool read) {
            uint32_t count = 0;
            if (read) {
                std::memcpy(&count, image.data(), sizeof count);
            }
            seenBefore = count;
            ++count;
            std::memcpy(image.data(), &count, sizeof count);
            image[7] = 0x5A;
            return true;
        });
    };
    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            bool ok = true;
            for (int i = 0; i < AddsEach; ++i) {
                uint32_t seen = 0;
                ok = ok && addOne(seen).Outcome == WriteOutcome::Written;
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    uint32_t seen = 0;
    ASSERT_EQ(addOne(seen).Outcome, WriteOutcome::Written);
    EXPECT_EQ(seen, static_cast<uint32_t>(Processes * AddsEach));

    const std::vector<uint8_t> before = test_support::ReadBytes(file);
    std::array<uint8_t, 8> image{};
    EXPECT_EQ(UpdateImageFile(file, image, [](bool) { return false; }).Outcome,
              WriteOutcome::LeftAlone);
    EXPECT_EQ(test_support::ReadBytes(file), before);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"tellers.cfg"});
}

}  // namespace
}  // namespace zandvonk
