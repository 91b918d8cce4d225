#include <gtest/gtest.h>

#include <vector>

#include "model/byte_image.h"
#include "model/store_image.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::PlayedStore;

std::vector<uint8_t> ImageOf(const TStoreRecord& store) {
    std::vector<uint8_t> image(StoreFileSize, 0xAA);
    WriteStoreImage(store, std::span<uint8_t, StoreFileSize>(image.data(), image.size()));
    return image;
}

TStoreRecord RecordOf(const std::vector<uint8_t>& image) {
    return ReadStoreImage(std::span<const uint8_t, StoreFileSize>(image.data(), image.size()));
}

TEST(StoreImage, ScoresAndSlotsLandAtTheirOffsets) {
    EXPECT_EQ(store_offset::Score(1), 0u);
    EXPECT_EQ(store_offset::Score(10), 288u);
    EXPECT_EQ(store_offset::Slot(1), 320u);
    EXPECT_EQ(store_offset::Slot(2), 40608u);
    EXPECT_EQ(store_offset::Slot(3), 80896u);

    TStoreRecord store = PlayedStore();
    store.Scores[3].Seconds = 0x01020304;
    store.Scores[3].SetName("Jan");
    store.Scores[3].Fill = {0x11, 0x22, 0x33};
    store.Slots[3].Ready = 9;
    store.Slots[3].Adjacent[LastSite][LastSite] = 0x0A0B0C0D;
    const auto image = ImageOf(store);

    // Entry 3 at 64: Seconds little-endian, length, name, fill.
    EXPECT_EQ(image[64], 0x04);
    EXPECT_EQ(image[67], 0x01);
    EXPECT_EQ(image[68], 3);
    EXPECT_EQ(image[69], 'J');
    EXPECT_EQ(image[71], 'n');
    EXPECT_EQ(image[93], 0x11);
    EXPECT_EQ(image[95], 0x33);
    // Slot 3's Ready byte and the very last byte of the file.
    EXPECT_EQ(image[80896], 9);
    EXPECT_EQ(image[StoreFileSize - 4], 0x0D);
    EXPECT_EQ(image[StoreFileSize - 1], 0x0A);
    // Slot 1 starts with the Ready byte and its seven zero fill bytes, then
    // Points[-3].X.
    const ByteReader r(image);
    EXPECT_EQ(image[320], 1);
    EXPECT_EQ(image[321], 0);
    EXPECT_EQ(r.GetF64(320 + 8), store.Slots[1].Points[BorderTop].X);
    EXPECT_EQ(r.GetF64(320 + 72), store.Slots[1].Points[1].X);
}

TEST(StoreImage, RoundTripKeepsEveryByteOfTheScoresAndTheBoards) {
    TStoreRecord store = PlayedStore();
    // Out-of-range content is the store file's business, not the image's:
    // it must come back unchanged.
    store.Scores[2].NameLength = 200;
    store.Slots[2].VertexCounts[7] = -5;
    const auto image = ImageOf(store);
    const TStoreRecord back = RecordOf(image);
    EXPECT_EQ(back.Scores, store.Scores);
    EXPECT_EQ(back.Slots, store.Slots);
    EXPECT_EQ(ImageOf(back), image);
}

}  // namespace
}  // namespace zandvonk
