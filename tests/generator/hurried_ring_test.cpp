// The production generator thread over an empty ring, where it searches on
// several threads: the slots get the straightforward generator's boards of
// the same stream in order, and a stop at any moment leaves every slot either
// empty or holding one of those boards whole.
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "generator/board_generator.h"
#include "generator/board_ring.h"
#include "generator/reken_thread.h"
#include "generator/wait_until.h"
#include "model/store_record.h"
#include "support/same_cells.h"

namespace zandvonk {
namespace {

using namespace test_support;

constexpr uint32_t Seed = 2007;  // its first board takes 1814 attempts

std::vector<TMinefield> ReferenceBoards(int count) {
    std::vector<TMinefield> boards;
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(Seed);
    const std::atomic<bool> stop{false};
    for (int k = 0; k < count; ++k) {
        EXPECT_TRUE(generator->GenerateBoard(random, stop));
        boards.push_back(generator->WorkBoard);
    }
    return boards;
}

TEST(HurriedRing, FillsTheSlotsWithTheReferenceBoardsInOrder) {
    const std::vector<TMinefield> expected = ReferenceBoards(SlotCount);
    auto store = std::make_unique<TStoreRecord>();
    SetStoreDefaults(*store);
    BoardRing ring(store->Slots);
    auto thread = StartRekenThread(ring, Seed);
    ASSERT_TRUE(WaitUntil([&] { return ring.IsFull(1) && ring.IsFull(2) && ring.IsFull(3); }));
    thread->Stop();
    for (int k = 1; k <= SlotCount; ++k) {
        EXPECT_TRUE(SameImage(store->Slots[k], expected[static_cast<std::size_t>(k - 1)]))
            << "slot " << k;
    }
}

TEST(HurriedRing, StopAtAnyMomentLeavesOnlyWholeBoards) {
    const std::vector<TMinefield> expected = ReferenceBoards(SlotCount);
    std::mt19937 moments(7);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        auto store = std::make_unique<TStoreRecord>();
        SetStoreDefaults(*store);
        BoardRing ring(store->Slots);
        {
            auto thread = StartRekenThread(ring, Seed);
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 6000)(moments)));
            thread->Stop();
        }  // the generator and its workers are gone here
        bool empty = false;
        for (int k = 1; k <= SlotCount; ++k) {
            if (store->Slots[k].Ready == 0) {
                empty = true;
                continue;
            }
            EXPECT_FALSE(empty) << "slot " << k << " filled after an empty one";
            EXPECT_TRUE(SameImage(store->Slots[k], expected[static_cast<std::size_t>(k - 1)]))
                << "slot " << k;
        }
    }
}

}  // namespace
}  // namespace zandvonk
