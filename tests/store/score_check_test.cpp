// Best times from a file are untrusted: impossible times, control bytes in
// names and a list out of order are made sound as the store file and the
// mode file are loaded. And a mode file of a newer version is left alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/mode_record.h"
#include "model/store_image.h"
#include "store/mode_file.h"
#include "store/mode_keeper.h"
#include "store/score_check.h"
#include "store/store_file.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::PlayedStore;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

namespace fs = std::filesystem;

// A list of real times, 10..100 seconds, with names "Speler r".
ScoreList Times() {
    ScoreList scores;
    for (int r = 1; r <= ScoreCount; ++r) {
        scores[r].Seconds = 10 * r;
        scores[r].SetName("Speler " + std::to_string(r));
    }
    return scores;
}

TScoreEntry DefaultEntry() {
    TScoreEntry entry;
    entry.SetName(DefaultName);
    return entry;
}

struct ScoreCase {
    const char* name;
    ScoreList in;
    ScoreList expected;
};

std::vector<ScoreCase> ScoreCases() {
    std::vector<ScoreCase> cases;
    const auto add = [&](const char* name, auto change, auto expect) {
        ScoreCase c{name, Times(), Times()};
        change(c.in);
        expect(c.expected);
        cases.push_back(c);
    };
    // An impossible time becomes the default entry, which goes to the end.
    const auto defaultLast = [](int rank) {
        return [rank](ScoreList& s) {
            for (int r = rank; r < ScoreCount; ++r) {
                s[r] = s[r + 1];
            }
            s[ScoreCount] = DefaultEntry();
        };
    };
    add(
        "NegativeAtRankTen", [](ScoreList& s) { s[10].Seconds = -5; }, defaultLast(10));
    add(
        "NegativeAtRankOne", [](ScoreList& s) { s[1].Seconds = -1; }, defaultLast(1));
    add(
        "Thousand", [](ScoreList& s) { s[4].Seconds = 1000; }, defaultLast(4));
    add(
        "Largest", [](ScoreList& s) { s[2].Seconds = std::numeric_limits<int32_t>::max(); },
        defaultLast(2));
    add(
        "Smallest", [](ScoreList& s) { s[7].Seconds = std::numeric_limits<int32_t>::min(); },
        defaultLast(7));
    add(
        "ZeroAndNineHundredNinetyNineAreTimes",
        [](ScoreList& s) {
            s[1].Seconds = 0;
            s[10].Seconds = 999;
        },
        [](ScoreList& s) {
            s[1].Seconds = 0;
            s[10].Seconds = 999;
        });
    // Control bytes become spaces; other bytes, and those past the length,
    // stay.
    add(
        "ControlBytesInNames",
        [](ScoreList& s) {
            s[1].SetName(
                "a\x01"
                "b\x1F"
                "c\x7F"
                "d\te\nf\r");
            s[2].SetName(std::string("\0\0", 2));
            s[3].SetName("\x80\xE9\xFF ~");
            s[4].NameChars[20] = 0x07;  // past the name
        },
        [](ScoreList& s) {
            s[1].SetName("a b c d e f ");
            s[2].SetName("  ");
            s[3].SetName("\x80\xE9\xFF ~");
            s[4].NameChars[20] = 0x07;
        });
    add(
        "LongLengthIsCutAndChecked",
        [](ScoreList& s) {
            s[5].NameChars.fill(0x01);
            s[5].NameLength = 200;
        },
        [](ScoreList& s) {
            s[5].NameChars.fill(' ');
            s[5].NameLength = 24;
        });
    // Out of order: sorted by time, equal times keeping their order.
    add(
        "Unordered",
        [](ScoreList& s) {
            s[1].Seconds = 55;
            s[3].Seconds = 55;
            s[9].Seconds = 5;
        },
        [](ScoreList& s) {
            ScoreList t = Times();
            t[1].Seconds = 55;
            t[3].Seconds = 55;
            t[9].Seconds = 5;
            s = {};
            const int order[] = {9, 2, 4, 5, 1, 3, 6, 7, 8, 10};
            for (int r = 1; r <= ScoreCount; ++r) {
                s[r] = t[order[r - 1]];
            }
        });
    return cases;
}

std::string Describe(const ScoreList& scores) {
    std::string text;
    for (int r = 1; r <= ScoreCount; ++r) {
        text += std::to_string(scores[r].Seconds) + " '" + scores[r].Name() + "'; ";
    }
    return text;
}

// Through both files, as a game loads them, and what the game then writes.
TEST(ScoreCheck, BothFilesLoadTheirListsMadeSound) {
    for (const ScoreCase& c : ScoreCases()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path store = folder / std::string(StoreFileName);
        TStoreRecord record = PlayedStore();
        record.Scores = c.in;
        std::vector<uint8_t> image(StoreFileSize);
        WriteStoreImage(record, std::span<uint8_t, StoreFileSize>(image.data(), image.size()));
        WriteBytes(store, image);
        TStoreRecord loaded;
        LoadStore(loaded, store);
        EXPECT_EQ(loaded.Scores, c.expected) << Describe(loaded.Scores);

        const fs::path modeFile = ModeFileBeside(store);
        ModeRecord mode;
        mode.WithoutGuessing = true;
        mode.Scores = c.in;
        ASSERT_EQ(WriteModeFile(mode, modeFile).Outcome, WriteOutcome::Written);
        ModeRecord loadedMode;
        LoadModeFile(loadedMode, modeFile);
        EXPECT_EQ(loadedMode.Scores, c.expected) << Describe(loadedMode.Scores);
        EXPECT_TRUE(loadedMode.WithoutGuessing);
    }
}

TEST(ScoreCheck, ASoundListIsLeftByteForByte) {
    ScoreList scores = PlayedStore().Scores;
    const ScoreList before = scores;
    CheckScores(scores);
    EXPECT_EQ(scores, before);
}

// --- A mode file of a newer version -------------------------------------

// A newer game's mode file, of its own size, is read as the defaults and
// never written: not at a save, not at the close, however the option and
// the list change meanwhile.
TEST(NewerModeFile, IsReadAsTheDefaultsAndNeverWritten) {
    struct VersionCase {
        const char* name;
        uint8_t version;
        std::size_t size;
        bool newer;
    };
    const VersionCase cases[] = {
        {"Version2", 2, ModeFileSize, true},
        {"Version255OfAnotherSize", 255, ModeFileSize + 72, true},
        {"Version0IsNoNewerAndIsReplaced", 0, ModeFileSize, false},
        {"OurOwnVersion", ModeVersion, ModeFileSize, false},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = ModeFileBeside(folder / std::string(StoreFileName));
        ModeRecord played;
        played.WithoutGuessing = true;
        played.Scores = Times();
        std::vector<uint8_t> bytes(ModeFileSize);
        WriteModeImage(played, std::span<uint8_t, ModeFileSize>(bytes.data(), bytes.size()));
        bytes[mode_offset::Version] = c.version;
        bytes.resize(c.size, 0xEE);
        WriteBytes(file, bytes);

        ModeKeeper keeper(file);
        ModeRecord mode;
        keeper.Load(mode);
        if (c.version == ModeVersion) {
            EXPECT_EQ(mode.Scores, Times());
        } else {
            EXPECT_FALSE(mode.WithoutGuessing);
            EXPECT_EQ(mode.Scores[1], DefaultEntry());
        }
        mode.WithoutGuessing = !mode.WithoutGuessing;
        mode.Scores[1].Seconds = 3;
        int32_t rank = 1;
        EXPECT_EQ(ErrorToTell(keeper.Save(mode, rank)), std::nullopt);
        EXPECT_EQ(ErrorToTell(keeper.Save(mode, rank)), std::nullopt);
        if (c.newer) {
            EXPECT_EQ(ReadBytes(file), bytes);
        } else {
            ModeRecord onDisk;
            LoadModeFile(onDisk, file);
            EXPECT_EQ(onDisk.Scores[1].Seconds, 3);
        }
    }
}

// A newer game that saves while this one runs has its file kept too.
TEST(NewerModeFile, ANewerFileWrittenDuringTheRunIsKept) {
    TempFolder folder;
    const fs::path file = ModeFileBeside(folder / std::string(StoreFileName));
    ModeKeeper keeper(file);
    ModeRecord mode;
    keeper.Load(mode);  // no file yet
    std::vector<uint8_t> newer(ModeFileSize, 0);
    std::copy(ModeMagic.begin(), ModeMagic.end(), newer.begin());
    newer[mode_offset::Version] = ModeVersion + 1;
    WriteBytes(file, newer);
    int32_t rank = 0;
    EXPECT_EQ(ErrorToTell(keeper.Save(mode, rank)), std::nullopt);
    EXPECT_EQ(ReadBytes(file), newer);
    fs::remove(file);
    EXPECT_EQ(ErrorToTell(keeper.Save(mode, rank)), std::nullopt);
    EXPECT_FALSE(fs::exists(file)) << "nothing written for the rest of the run";
}

}  // namespace
}  // namespace zandvonk
