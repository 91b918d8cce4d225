// The window's statistics keeper: counts go to the file, and where the file
// cannot take them, into this run's counts all the same.
#include "ui/statistics_keeper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "store/statistics_file.h"

namespace zandvonk {
namespace {

namespace fs = std::filesystem;

// Owns a fresh temporary folder for one test and removes it with everything in it on destruction,
// so each test starts without a statistics file.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "zandvonk-XXXXXX").string();
        // mkdtemp writes the unique name over the six X's in pattern itself, so the path is taken
        // from pattern afterwards.
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~Folder() {
        std::error_code ignored;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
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

// The last value is the game's seconds: the win adds its 30 to the total, while the loss's 9
// appear nowhere in the expected records.
constexpr CountedGame Win{PlayMode::Normal, true, 30};
constexpr CountedGame Loss{PlayMode::WithoutGuessing, false, 9};

TEST(StatisticsKeeperTest, CountsReachTheFileAndTheResetZerosIt) {
    Folder folder;
    StatisticsKeeper keeper(folder.File());
    keeper.Load();
    EXPECT_EQ(keeper.Record(), StatisticsRecord{});
    EXPECT_EQ(keeper.Count(Win), std::nullopt);
    EXPECT_EQ(keeper.Count(Loss), std::nullopt);
    // The win fills all five Normal counts; the loss, in the other mode, raises only the games
    // played.
    const StatisticsRecord counted{{1, 1, 1, 1, 30}, {1, 0, 0, 0, 0}};
    EXPECT_EQ(keeper.Record(), counted);
    EXPECT_EQ(ReadStatisticsFile(folder.File()).Record, counted);

    // Another game in the folder counts; the next look sees it.
    StatisticsKeeper other(folder.File());
    other.Load();
    EXPECT_EQ(other.Count(Win), std::nullopt);
    keeper.Refresh();
    // One game came from this keeper and one from the other, so Refresh has to bring in what the
    // file gained since.
    EXPECT_EQ(keeper.Record().Normal.Played, 2);

    EXPECT_EQ(keeper.Reset(), std::nullopt);
    EXPECT_EQ(keeper.Record(), StatisticsRecord{});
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
    EXPECT_EQ(keeper.Count(Win), std::nullopt);
    EXPECT_EQ(keeper.Count(Win), std::nullopt);
    keeper.Refresh();
    // Two wins of 30 seconds make 60, and they must outlive the Refresh although the file holds
    // none of them.
    EXPECT_EQ(keeper.Record().Normal, (ModeStatistics{2, 2, 2, 2, 60}));
    EXPECT_EQ(keeper.Reset(), std::nullopt);
    EXPECT_EQ(keeper.Record(), StatisticsRecord{});
    // Compared byte for byte, so neither the counting nor the reset may have touched the foreign
    // file.
    EXPECT_EQ(Bytes(folder.File()), before);
}

}  // namespace
}  // namespace zandvonk
