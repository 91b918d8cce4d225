// The window's statistics keeper: counts go to the file, written while the
// window goes on, and where the file cannot take them, into this run's
// counts all the same.
#include "session/statistics_keeper.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "store/file_lock.h"
#include "store/statistics_file.h"
#include "support/held_in_child.h"

namespace zandvonk {
namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "zandvonk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    fs::path File() const { return path_ / "zandvonk-statistieken.cfg"; }

private:
    fs::path path_;
};

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr CountedGame Win{PlayMode::Normal, true, 30};
constexpr CountedGame Loss{PlayMode::WithoutGuessing, false, 9};

TEST(StatisticsKeeperTest, CountsReachTheFileAndTheResetZerosIt) {
    Folder folder;
    StatisticsKeeper keeper(folder.File());
    keeper.Load();
    EXPECT_EQ(keeper.Record(), StatisticsRecord{});
    keeper.Count(Win);
    keeper.Count(Loss);
    const StatisticsRecord counted{{1, 1, 1, 1, 30}, {1, 0, 0, 0, 0}};
    EXPECT_EQ(keeper.Record(), counted);
    keeper.Finish();
    EXPECT_EQ(keeper.TakeErrors(), std::vector<SaveError>{});
    EXPECT_EQ(ReadStatisticsFile(folder.File()).Record, counted);

    // Another game in the folder counts; the next look sees it.
    StatisticsKeeper other(folder.File());
    other.Load();
    other.Count(Win);
    other.Finish();
    keeper.Refresh();
    EXPECT_EQ(keeper.Record().Normal.Played, 2);

    keeper.Reset();
    EXPECT_EQ(keeper.Record(), StatisticsRecord{});
    keeper.Finish();
    EXPECT_EQ(keeper.TakeErrors(), std::vector<SaveError>{});
    const StatisticsFileContent after = ReadStatisticsFile(folder.File());
    EXPECT_TRUE(after.FromFile);
    EXPECT_EQ(after.Record, StatisticsRecord{});
}

TEST(StatisticsKeeperTest, AFileThatIsNotOursStaysAndTheRunCountsAllTheSame) {
    Folder folder;
    {
        std::ofstream out(folder.File(), std::ios::binary);
        out << "not a statistics file";
    }
    const std::vector<char> before = Bytes(folder.File());
    StatisticsKeeper keeper(folder.File());
    keeper.Load();
    keeper.Count(Win);
    keeper.Count(Win);
    keeper.Refresh();
    EXPECT_EQ(keeper.Record().Normal, (ModeStatistics{2, 2, 2, 2, 60}));
    keeper.Reset();
    EXPECT_EQ(keeper.Record(), StatisticsRecord{});
    keeper.Finish();
    EXPECT_EQ(keeper.TakeErrors(), std::vector<SaveError>{});
    EXPECT_EQ(Bytes(folder.File()), before);
}

// Another game's save holding the folder's lock, until released.
test_support::HeldInChild LockHeldElsewhere(const fs::path& file) {
    return test_support::HeldInChild([&file](const test_support::HeldInChild::Hold& hold) {
        const FileLock lock(file);
        hold(lock.Held());
    });
}

// The window goes on while the file is written: a count asked for while
// another game saves is counted here at once, and reaches the file once the
// other game is done, however long that takes.
TEST(StatisticsKeeperTest, ACountGoesOnWithoutWaitingForTheFile) {
    Folder folder;
    test_support::HeldInChild other = LockHeldElsewhere(folder.File());
    ASSERT_TRUE(other.Holding());
    StatisticsKeeper keeper(folder.File());
    keeper.Load();
    keeper.Count(Win);
    keeper.Count(Loss);
    EXPECT_EQ(keeper.Record().Normal.Played, 1);
    EXPECT_EQ(keeper.Record().WithoutGuessing.Played, 1);
    // Well past any patience a save once had: nothing written around the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_FALSE(fs::exists(folder.File())) << "written while another game held the lock";
    other.Release();
    keeper.Refresh();
    EXPECT_EQ(keeper.TakeErrors(), std::vector<SaveError>{});
    const StatisticsRecord counted{{1, 1, 1, 1, 30}, {1, 0, 0, 0, 0}};
    EXPECT_EQ(ReadStatisticsFile(folder.File()).Record, counted);
    EXPECT_EQ(keeper.Record(), counted);
}

// At the end the writes are waited for with a bound: one that could not be
// made by then gives up, and its error is told, through errorRaised, on
// whichever thread asks for it.
TEST(StatisticsKeeperTest, AWriteStillWaitingAtTheEndGivesUpAndSaysSo) {
    Folder folder;
    test_support::HeldInChild other = LockHeldElsewhere(folder.File());
    ASSERT_TRUE(other.Holding());
    std::atomic<int> raised = 0;
    {
        StatisticsKeeper keeper(folder.File(), [&raised] { ++raised; });
        keeper.Count(Win);
        keeper.Finish(StatisticsKeeper::Clock::now() + std::chrono::milliseconds(100));
        EXPECT_EQ(keeper.TakeErrors(), std::vector<SaveError>{SaveError::LockBusy()});
        EXPECT_EQ(keeper.Record().Normal.Played, 1) << "counted here all the same";
    }
    EXPECT_EQ(raised, 1);
    other.Release();
    EXPECT_FALSE(fs::exists(folder.File()));
}

}  // namespace
}  // namespace zandvonk
