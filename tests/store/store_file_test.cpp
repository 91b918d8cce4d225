/*
 * Checks how LoadStore and SaveStore treat the disk, each test working in a folder of its own.
 * Loading is fed missing, wrongly sized and damaged files, and has to end in the defaults or in a
 * record with just the bad part neutralised. Saving is judged by the bytes, permissions and names
 * left in the folder as well as by its return value. Expected bytes come from FileImage, which
 * builds a record's image without going through SaveStore, so a test can damage one value at a
 * known offset before loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "model/byte_image.h"
#include "model/store_image.h"
#include "store/store_file.h"
#include "store_fixtures.h"
#include "support/write_limit.h"

namespace zandvonk {
namespace {

using test_support::PlayedStore;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;
using test_support::WriteLimit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

// Looks at the Ready byte alone for slots, so a default store may hold any board bytes. Scores and
// slots count from 1.
void ExpectDefaults(const TStoreRecord& store) {
    for (int r = 1; r <= ScoreCount; ++r) {
        EXPECT_EQ(store.Scores[r].Seconds, 999) << "rank " << r;
        EXPECT_EQ(store.Scores[r].Name(), "Anoniem") << "rank " << r;
    }
    for (int s = 1; s <= SlotCount; ++s) {
        EXPECT_EQ(store.Slots[s].Ready, 0) << "slot " << s;
    }
}

// What a loaded store looks like before LoadStore has touched it: nothing
// of this may survive a fall-back to the defaults.
TStoreRecord Leftover() {
    // Rank 1 has 40 + 7 * 1 = 47 seconds here and slots 1 and 3 are ready, so a record that
    // LoadStore left alone fails ExpectDefaults.
    TStoreRecord store = PlayedStore();
    store.Scores[1].SetName("oud");
    return store;
}

std::vector<uint8_t> FileImage(const TStoreRecord& store) {
    std::vector<uint8_t> image(StoreFileSize);
    // The span has a fixed extent, so the vector must hold exactly StoreFileSize bytes; any other
    // count is undefined behaviour.
    WriteStoreImage(store, std::span<uint8_t, StoreFileSize>(image.data(), image.size()));
    return image;
}

class StoreFile : public ::testing::Test {
protected:
    TempFolder folder;
    // Must stay below folder: members are initialised in the order of declaration, and this one
    // uses folder.
    fs::path file = folder / std::string(StoreFileName);
};

// --- Loading -------------------------------------------------------------

TEST_F(StoreFile, MissingFileGivesTheDefaults) {
    TStoreRecord store = Leftover();
    LoadStore(store, file);
    ExpectDefaults(store);
    // Loading may not create the file as a side effect.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(StoreFile, AnyOtherSizeThanOneRecordGivesTheDefaults) {
    for (const std::size_t size : {std::size_t{0}, StoreFileSize - 1, StoreFileSize + 1}) {
        // The right content, one byte short or with a byte too many.
        std::vector<uint8_t> bytes = FileImage(PlayedStore());
        bytes.resize(size, 0);
        WriteBytes(file, bytes);
        TStoreRecord store = Leftover();
        LoadStore(store, file);
        SCOPED_TRACE("size " + std::to_string(size));
        ExpectDefaults(store);
    }
}

TEST_F(StoreFile, AFolderInPlaceOfTheFileGivesTheDefaults) {
    fs::create_directory(file);
    TStoreRecord store = Leftover();
    LoadStore(store, file);
    ExpectDefaults(store);
}

TEST_F(StoreFile, SavedStoreComesBackByteForByte) {
    const TStoreRecord store = PlayedStore();
    ASSERT_EQ(SaveStore(store, file), std::nullopt);
    EXPECT_EQ(fs::file_size(file), StoreFileSize);

    TStoreRecord loaded;
    LoadStore(loaded, file);
    EXPECT_EQ(loaded.Scores, store.Scores);
    EXPECT_EQ(loaded.Slots, store.Slots);
    // The taken slot comes back empty with its old board.
    EXPECT_EQ(loaded.Slots[2].Ready, 0);

    const fs::path again = folder / "again.cfg";
    ASSERT_EQ(SaveStore(loaded, again), std::nullopt);
    EXPECT_EQ(ReadBytes(again), ReadBytes(file));
}

TEST_F(StoreFile, DefaultsSavedOverAWrongSizedFileMakeAFullRecord) {
    WriteBytes(file, std::vector<uint8_t>(StoreFileSize + 1, 0x55));
    TStoreRecord store;
    LoadStore(store, file);
    ASSERT_EQ(SaveStore(store, file), std::nullopt);
    // Writing over the old bytes without cutting the file off would leave StoreFileSize + 1. The
    // load below cannot show that, since a wrong size gives the same defaults by fall-back.
    EXPECT_EQ(fs::file_size(file), StoreFileSize);
    TStoreRecord again = Leftover();
    LoadStore(again, file);
    ExpectDefaults(again);
}

TEST_F(StoreFile, LongNameIsStoredAsItsFirst24Characters) {
    TStoreRecord store = PlayedStore();
    store.Scores[4].SetName("Abcdefghijklmnopqrstuvwxyz1234");
    ASSERT_EQ(SaveStore(store, file), std::nullopt);
    // Entries are 32 bytes long with the length after the four bytes of Seconds, so this is byte 3
    // * 32 + 4 = 100. Reading it from the file shows that the name was cut before it was written,
    // not while loading.
    EXPECT_EQ(ReadBytes(file)[store_offset::Score(4) + store_offset::NameLength], 24);
    TStoreRecord loaded;
    LoadStore(loaded, file);
    EXPECT_EQ(loaded.Scores[4].Name(), "Abcdefghijklmnopqrstuvwx");
}

TEST_F(StoreFile, NameLengthAbove24InTheFileReadsAs24) {
    std::vector<uint8_t> bytes = FileImage(PlayedStore());
    const std::size_t at = store_offset::Score(6);
    // Entry 6 starts at 160, so the length is byte 164, the characters are 165 to 188 and the fill
    // starts at 189. Taken literally, a length of 200 would run through the fill into the entries
    // after it.
    bytes[at + store_offset::NameLength] = 200;
    for (std::size_t i = 0; i < 24; ++i) {
        bytes[at + store_offset::NameChars + i] = static_cast<uint8_t>('a' + i);
    }
    WriteBytes(file, bytes);

    TStoreRecord store;
    LoadStore(store, file);
    EXPECT_EQ(store.Scores[6].NameLength, 24);
    EXPECT_EQ(store.Scores[6].Name(), "abcdefghijklmnopqrstuvwx");
    EXPECT_EQ(store.Scores[6].Fill, PlayedStore().Scores[6].Fill);
}

struct BrokenSlot {
    std::string name;
    // Despite its name, slot is the byte offset at which the slot starts in the file, not the
    // slot's number.
    std::function<void(ByteWriter&, std::size_t slot)> breakIt;
};

TEST_F(StoreFile, BrokenBoardInTheFileCountsAsAnEmptySlot) {
    namespace board = minefield_offset;
    const BrokenSlot cases[] = {
        {"no vertices",
         [](ByteWriter& w, std::size_t at) { w.PutI32(at + board::VertexCount(8), 0); }},
        {"46 vertices",
         [](ByteWriter& w, std::size_t at) { w.PutI32(at + board::VertexCount(8), 46); }},
        {"-5 vertices",
         [](ByteWriter& w, std::size_t at) { w.PutI32(at + board::VertexCount(42), -5); }},
        {"NaN seed",
         [](ByteWriter& w, std::size_t at) {
             // NaN compares false with everything, so a check that only asks whether a value is
             // below the minimum or above the maximum lets it through.
             w.PutF64(at + board::Point(3), std::numeric_limits<double>::quiet_NaN());
         }},
        {"huge seed",
         [](ByteWriter& w, std::size_t at) { w.PutF64(at + board::Point(3) + 8, 1e300); }},
        {"vertex outside",
         [](ByteWriter& w, std::size_t at) { w.PutF64(at + board::Vertex(20, 2), -40.0); }},
    };
    for (const BrokenSlot& c : cases) {
        // Built anew for each case, because the bytes are changed below and the save overwrites
        // the file.
        std::vector<uint8_t> bytes = FileImage(PlayedStore());
        ByteWriter w(bytes);
        c.breakIt(w, store_offset::Slot(3));
        WriteBytes(file, bytes);

        TStoreRecord store;
        LoadStore(store, file);
        SCOPED_TRACE(c.name);
        // Slot 1 has leftovers such as 1e99 in the polygon entries beyond its vertex counts and
        // must still be ready: only vertices within the count may be judged.
        EXPECT_EQ(store.Slots[1].Ready, 1);
        EXPECT_EQ(store.Slots[3].Ready, 0);
        EXPECT_EQ(store.Scores, PlayedStore().Scores);
        // The broken board's bytes stay; only its Ready byte changes, so
        // saving it again writes exactly the file with slot 3 emptied.
        ASSERT_EQ(SaveStore(store, file), std::nullopt);
        bytes[store_offset::Slot(3)] = 0;
        // Comparing bytes also works for the NaN case, where comparing the records' doubles would
        // fail because NaN never equals itself.
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

// --- Saving --------------------------------------------------------------

TEST_F(StoreFile, SaveLeavesOnlyTheStoreFileAndKeepsItsPermissions) {
    WriteBytes(file, std::vector<uint8_t>(10, 1));
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement
    // that forgets to copy the mode is noticed.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(SaveStore(PlayedStore(), file), std::nullopt);
    EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadBytes(file), FileImage(PlayedStore()));
}

TEST_F(StoreFile, NoFolderToSaveInMeansNothingWrittenNothingReported) {
    // A missing folder, and a "folder" that is a regular file: the second
    // cannot be got round by privileges, so it holds when run as root too.
    const fs::path plainFile = folder / "gewoon-bestand";
    WriteBytes(plainFile, {1, 2, 3});
    for (const fs::path& target :
         {folder / "weg" / std::string(StoreFileName), plainFile / std::string(StoreFileName)}) {
        SCOPED_TRACE(target.string());
        // An empty result therefore does not prove that a file was written; a caller cannot tell
        // this case from a successful save.
        EXPECT_EQ(SaveStore(PlayedStore(), target), std::nullopt);
        EXPECT_FALSE(fs::exists(target));
    }
    EXPECT_THAT(folder.Names(), ElementsAre("gewoon-bestand"));
    EXPECT_EQ(ReadBytes(plainFile), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(StoreFile, AFolderInPlaceOfTheFileIsLeftAlone) {
    // The folder is empty, so a save that first removed whatever is in its way would succeed in
    // deleting it.
    fs::create_directory(file);
    EXPECT_EQ(SaveStore(PlayedStore(), file), std::nullopt);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));
}

TEST_F(StoreFile, FailedWriteIsReportedAndLeavesTheOldFileIntact) {
    // Differs from the new image only in the first score entry, at the very start of the file.
    // Half a save written straight over it would already have changed those bytes.
    const std::vector<uint8_t> old = FileImage(Leftover());
    WriteBytes(file, old);
    std::optional<SaveError> error;
    {
        // The file is 320 + 3 * 40288 = 121184 bytes, so the limit of 60592 lets the write start
        // and stops it midway. The block confines the limit to the save.
        WriteLimit limit(StoreFileSize / 2);
        // Without a working limit the save would succeed and the test would say nothing about
        // failures.
        ASSERT_TRUE(limit.Active());
        error = SaveStore(PlayedStore(), file);
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, SaveError::System(std::system_category().message(EFBIG)));
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));
}

TEST_F(StoreFile, FailedFirstWriteLeavesNoFileAtAll) {
    std::optional<SaveError> error;
    {
        // Enough for the 320 bytes of scores and the start of slot 1, so there is a partial file
        // to clean up.
        WriteLimit limit(1000);
        ASSERT_TRUE(limit.Active());
        error = SaveStore(PlayedStore(), file);
    }
    EXPECT_TRUE(error.has_value());
    EXPECT_THAT(folder.Names(), IsEmpty());
}

}  // namespace
}  // namespace zandvonk
