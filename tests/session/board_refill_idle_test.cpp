// The refill as the page runs it, one board per idle moment.
#include <gtest/gtest.h>

#include <atomic>

#include "generator/board_ring.h"
#include "generator/fast_board_generator.h"
#include "model/random_source.h"
#include "session/board_refill.h"

namespace zandvonk {
namespace {

// Each idle moment fills one empty slot, with the boards of the refill's
// own seed in turn, until every slot is full; a slot taken is filled at the
// next one. Once stopped it fills nothing, and the ring's waits end.
TEST(BoardRefillIdleTest, FillsOneEmptySlotAtATimeUntilStopped) {
    constexpr uint32_t Seed = 4242;
    SeededRandom random(Seed);
    FastBoardGenerator generator;
    const std::atomic<bool> never{false};
    const auto nextBoard = [&] {
        generator.GenerateBoard(random, never);
        return generator.WorkBoard;
    };

    BoardRefill::Slots slots{};
    BoardRefill refill(slots, Seed);
    EXPECT_FALSE(refill.Ring().AnyFull());
    for (int k = 1; k <= SlotCount; ++k) {
        ASSERT_TRUE(refill.FillOneSlot());
        EXPECT_TRUE(refill.Ring().IsFull(k));
        EXPECT_TRUE(slots[k] == nextBoard()) << "slot " << k;
    }
    EXPECT_FALSE(refill.FillOneSlot()) << "every slot was full";

    refill.Ring().Empty(2);
    ASSERT_TRUE(refill.FillOneSlot());
    EXPECT_TRUE(refill.Ring().IsFull(2));
    EXPECT_TRUE(slots[2] == nextBoard());

    refill.Ring().Empty(1);
    refill.Stop();
    EXPECT_FALSE(refill.Running());
    EXPECT_TRUE(refill.Ring().StopRequested());
    EXPECT_FALSE(refill.FillOneSlot());
    EXPECT_FALSE(refill.Ring().IsFull(1));
}

}  // namespace
}  // namespace zandvonk
