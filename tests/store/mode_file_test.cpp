// The file of the mode without guessing: its layout, what makes it unusable,
// its round trip, its untrusted content, and two games saving into it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/mode_record.h"
#include "model/store_image.h"
#include "store/mode_file.h"
#include "store/mode_keeper.h"
#include "store/store_file.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::PlayedStore;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

namespace fs = std::filesystem;

// The mode on, with the played store's list and all its leftover bytes.
ModeRecord PlayedMode() {
    ModeRecord mode;
    mode.WithoutGuessing = true;
    mode.Scores = PlayedStore().Scores;
    return mode;
}

// The image is built in memory, so a test can damage single bytes before it puts them on disk.
std::vector<uint8_t> FileImage(const ModeRecord& mode) {
    std::vector<uint8_t> image(ModeFileSize);
    // The span has a fixed extent, so the vector must hold exactly ModeFileSize bytes; another
    // size here would be undefined behaviour.
    WriteModeImage(mode, std::span<uint8_t, ModeFileSize>(image.data(), image.size()));
    return image;
}

void ExpectDefaults(const ModeRecord& mode) {
    EXPECT_FALSE(mode.WithoutGuessing);
    // Ranks count from 1, so the loop runs up to and including ScoreCount.
    for (int r = 1; r <= ScoreCount; ++r) {
        EXPECT_EQ(mode.Scores[r].Seconds, 999) << "rank " << r;
        EXPECT_EQ(mode.Scores[r].Name(), "Anoniem") << "rank " << r;
    }
}

// Each test gets its own fixture object and so a fresh folder. The folder must stay declared
// before the file, whose path is made from it.
class ModeFile : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path file = ModeFileBeside(folder / std::string(StoreFileName));
};

TEST_F(ModeFile, HeaderThenTheEntriesLaidOutAsInTheStoreFile) {
    EXPECT_EQ(file, folder / "zandvonk-zondergokken.cfg");
    ASSERT_EQ(WriteModeFile(PlayedMode(), file).Outcome, WriteOutcome::Written);
    const std::vector<uint8_t> bytes = ReadBytes(file);
    // 8 header bytes and 320 bytes of entries, which is 32 for each of the ten ranks.
    ASSERT_EQ(bytes.size(), 328u);
    // Four letters, the version, the option (1 for on) and two zero bytes.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{'Z', 'V', 'Z', 'G', 1, 1, 0, 0}));
    std::vector<uint8_t> store(StoreFileSize);
    WriteStoreImage(PlayedStore(), std::span<uint8_t, StoreFileSize>(store.data(), store.size()));
    // The list starts at byte 8 here but at byte 0 in the store file, so the two ranges are
    // compared with that shift.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 8, bytes.end()),
              std::vector<uint8_t>(store.begin(), store.begin() + 320));

    ModeRecord off = PlayedMode();
    off.WithoutGuessing = false;
    EXPECT_EQ(FileImage(off)[5], 0);
}

TEST_F(ModeFile, UnusableFileGivesTheModeOffAndDefaultEntries) {
    struct Case {
        const char* name;
        // The good image is cut to this size, or filled up with zeros when it is longer.
        std::size_t size;
        std::size_t at;  // a byte to change, or ModeFileSize for none
        uint8_t value;
    };
    const std::vector<Case> cases = {
        {"empty", 0, ModeFileSize, 0},
        {"one byte short", ModeFileSize - 1, ModeFileSize, 0},
        {"one byte too many", ModeFileSize + 1, ModeFileSize, 0},
        {"the size of the store file", StoreFileSize, ModeFileSize, 0},
        {"other letters", ModeFileSize, 3, 'H'},
        {"letters in lower case", ModeFileSize, 0, 'z'},
        {"version 0", ModeFileSize, 4, 0},
        {"version 2", ModeFileSize, 4, 2},
    };
    // The record starts with the mode on and played times, so anything the load fails to reset
    // shows up as a difference from the defaults.
    ModeRecord mode = PlayedMode();
    LoadModeFile(mode, file);
    SCOPED_TRACE("no file");
    ExpectDefaults(mode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = FileImage(PlayedMode());
        bytes.resize(c.size, 0);
        // In a file cut short, ModeFileSize lies past the end and nothing changes. In a longer
        // file it hits the first byte of the filling, where the value 0 is already present.
        if (c.at < bytes.size()) {
            bytes[c.at] = c.value;
        }
        WriteBytes(file, bytes);
        mode = PlayedMode();
        LoadModeFile(mode, file);
        ExpectDefaults(mode);
        // This reader tells an unusable file apart from a list of defaults: it gives no list at
        // all.
        EXPECT_EQ(ReadStoredModeScores(file), std::nullopt);
    }
}

TEST_F(ModeFile, SavedRecordComesBackByteForByte) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        ModeRecord saved = PlayedMode();
        saved.WithoutGuessing = on;
        ASSERT_EQ(WriteModeFile(saved, file).Outcome, WriteOutcome::Written);
        ModeRecord loaded;
        LoadModeFile(loaded, file);
        EXPECT_EQ(loaded.WithoutGuessing, on);
        EXPECT_EQ(loaded.Scores, saved.Scores);
        EXPECT_EQ(ReadStoredModeScores(file), saved.Scores);

        // Writing the loaded record to a second file also compares what the field checks could
        // miss, such as bytes past the end of a name.
        const fs::path again = folder / "again.cfg";
        ASSERT_EQ(WriteModeFile(loaded, again).Outcome, WriteOutcome::Written);
        EXPECT_EQ(ReadBytes(again), ReadBytes(file));
    }
}

// A file of the right size and header may still come from anywhere.
TEST_F(ModeFile, ContentIsTakenOnlyAsFarAsItIsSafe) {
    std::vector<uint8_t> bytes = FileImage(PlayedMode());
    // Score(6) is an offset within the store file. It serves here because the list starts at byte
    // 0 there: 8 + 5 * 32 = 168.
    const std::size_t name = mode_offset::Scores + store_offset::Score(6);
    bytes[name + store_offset::NameLength] = 200;
    bytes[mode_offset::Option] = 7;  // neither on nor off: not on
    bytes[6] = 0xAB;                 // the zero bytes carry no meaning
    bytes[7] = 0xCD;
    WriteBytes(file, bytes);

    ModeRecord mode;
    LoadModeFile(mode, file);
    EXPECT_FALSE(mode.WithoutGuessing);
    // The stored length of 200 is cut to 24 on loading, and the entry before it stays as it was.
    EXPECT_EQ(mode.Scores[6].NameLength, 24);
    EXPECT_EQ(mode.Scores[6].Name().size(), 24u);
    EXPECT_EQ(mode.Scores[5], PlayedMode().Scores[5]);
    const std::optional<ScoreList> scores = ReadStoredModeScores(file);
    ASSERT_TRUE(scores.has_value());
    EXPECT_EQ((*scores)[6].NameLength, 24);

    // Saving again brings the odd bytes back to the normal form: the 7 becomes 0, and so do 0xAB
    // and 0xCD.
    ASSERT_EQ(WriteModeFile(mode, file).Outcome, WriteOutcome::Written);
    const std::vector<uint8_t> written = ReadBytes(file);
    EXPECT_EQ(written[5], 0);
    EXPECT_EQ(written[6], 0);
    EXPECT_EQ(written[7], 0);
}

// Two games in one folder save the mode's times through their keepers: each
// keeps the other's times, the option is each game's own, and neither file
// touches the other.
TEST_F(ModeFile, TwoGamesKeepEachOthersTimesAndTheirOwnOption) {
    const fs::path store = folder / std::string(StoreFileName);
    ASSERT_EQ(SaveStore(PlayedStore(), store), std::nullopt);
    const std::vector<uint8_t> storeBytes = ReadBytes(store);

    ModeKeeper annaKeeper(file);
    ModeKeeper bramKeeper(file);
    ModeRecord anna;
    ModeRecord bram;
    // Both load before either saves, so neither has the other's time in memory and it can only
    // come from the file during a save.
    annaKeeper.Load(anna);
    bramKeeper.Load(bram);
    anna.WithoutGuessing = true;
    anna.Scores[1].Seconds = 50;
    anna.Scores[1].SetName("Anna");
    bram.Scores[1].Seconds = 40;
    bram.Scores[1].SetName("Bram");
    int32_t annaRank = 1;
    int32_t bramRank = 1;
    ASSERT_EQ(ErrorToTell(annaKeeper.Save(anna, annaRank)), std::nullopt);
    // The file holds Anna's 50 by now. Bram's 40 goes ahead of it, which gives 40, 50, 999, and
    // his own record takes over that list.
    ASSERT_EQ(ErrorToTell(bramKeeper.Save(bram, bramRank)), std::nullopt);

    ModeRecord onDisk;
    LoadModeFile(onDisk, file);
    EXPECT_FALSE(onDisk.WithoutGuessing);  // Bram's, who saved last
    EXPECT_EQ(onDisk.Scores[1].Name(), "Bram");
    EXPECT_EQ(onDisk.Scores[2].Name(), "Anna");
    EXPECT_EQ(onDisk.Scores[2].Seconds, 50);
    EXPECT_EQ(onDisk.Scores[3].Seconds, 999);
    EXPECT_EQ(bram.Scores, onDisk.Scores);
    EXPECT_EQ(bramRank, 1);

    // Anna's next save keeps her option and now shows her time below Bram's.
    ASSERT_EQ(ErrorToTell(annaKeeper.Save(anna, annaRank)), std::nullopt);
    // Anna's record still had her 50 at rank 1 before this save; merging with the file moves it to
    // 2, and her rank follows.
    LoadModeFile(onDisk, file);
    EXPECT_TRUE(onDisk.WithoutGuessing);
    EXPECT_EQ(anna.Scores, onDisk.Scores);
    EXPECT_EQ(annaRank, 2);
    EXPECT_EQ(ReadBytes(store), storeBytes);
}

}  // namespace
}  // namespace zandvonk
