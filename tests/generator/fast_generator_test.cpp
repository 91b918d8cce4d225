// The fast generator against the straightforward one: the same boards byte
// for byte, the same attempts, and the random source left in the same state.
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include "generator/board_generator.h"
#include "generator/fast_board_generator.h"
#include "support/same_cells.h"
#include "support/scripted_random.h"

namespace zandvonk {
namespace {

using namespace test_support;

constexpr int BoardsPerStream = 3;

// The next draws of two sources agree (624 engine words are its whole state).
::testing::AssertionResult SameStreamAhead(RandomSource& a, RandomSource& b) {
    for (int k = 0; k < 700; ++k) {
        const int32_t x = a.Random(1 << 30);
        const int32_t y = b.Random(1 << 30);
        if (x != y) {
            return ::testing::AssertionFailure() << "draw " << k << " after: " << x << " vs " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

class SameBoards : public ::testing::TestWithParam<uint32_t> {};

// The first boards of a stream, through the inlined seeded draws.
TEST_P(SameBoards, FromASeededStream) {
    const std::atomic<bool> stop{false};
    auto reference = std::make_unique<BoardGenerator>();
    auto fast = std::make_unique<FastBoardGenerator>();
    SeededRandom referenceRandom(GetParam());
    SeededRandom fastRandom(GetParam());
    for (int board = 1; board <= BoardsPerStream; ++board) {
        SCOPED_TRACE(::testing::Message() << "stream " << GetParam() << " board " << board);
        ASSERT_TRUE(reference->GenerateBoard(referenceRandom, stop));
        ASSERT_TRUE(fast->GenerateBoard(fastRandom, stop));
        EXPECT_EQ(fast->LastAttempts, reference->LastAttempts);
        ASSERT_TRUE(SameImage(fast->WorkBoard, reference->WorkBoard));
    }
    EXPECT_TRUE(SameStreamAhead(fastRandom, referenceRandom));
}

// The same through the general source interface, counting every draw.
TEST_P(SameBoards, FromAnyRandomSource) {
    const std::atomic<bool> stop{false};
    auto reference = std::make_unique<BoardGenerator>();
    auto fast = std::make_unique<FastBoardGenerator>();
    SeededRandom referenceInner(GetParam());
    SeededRandom fastInner(GetParam());
    WatchedRandom referenceRandom(referenceInner, nullptr);
    WatchedRandom fastRandom(fastInner, nullptr);
    ASSERT_TRUE(reference->GenerateBoard(referenceRandom, stop));
    ASSERT_TRUE(fast->GenerateBoard(fastRandom, stop));
    EXPECT_EQ(fast->LastAttempts, reference->LastAttempts);
    EXPECT_EQ(fastRandom.draws, referenceRandom.draws);
    EXPECT_TRUE(SameImage(fast->WorkBoard, reference->WorkBoard));
}

// The first boards of several streams, from 9 to 3522 attempts each.
INSTANTIATE_TEST_SUITE_P(Streams, SameBoards,
                         ::testing::Values(1u, 2u, 7u, 2007u, 20070101u, 4000000000u, 123456789u));

TEST(FastGenerateBoard, StopRequestedBeforehandEndsAfterOneAttemptLikeTheReference) {
    const std::atomic<bool> stop{true};
    auto reference = std::make_unique<BoardGenerator>();
    auto fast = std::make_unique<FastBoardGenerator>();
    SeededRandom referenceInner(11);
    SeededRandom fastInner(11);
    WatchedRandom referenceRandom(referenceInner, nullptr);
    WatchedRandom fastRandom(fastInner, nullptr);
    EXPECT_FALSE(reference->GenerateBoard(referenceRandom, stop));
    EXPECT_FALSE(fast->GenerateBoard(fastRandom, stop));
    EXPECT_EQ(fast->LastAttempts, 1);
    EXPECT_EQ(fast->WorkBoard.Ready, 0);
    EXPECT_EQ(fastRandom.draws, referenceRandom.draws);
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(fast->WorkBoard.Points[c], reference->WorkBoard.Points[c]) << "seed " << c;
    }
}

// A stop that comes during the attempt that would be accepted drops it, as
// the reference does: the stop is looked at before the acceptance.
TEST(FastGenerateBoard, StopDuringTheAcceptedAttemptDropsIt) {
    const std::atomic<bool> never{false};
    auto counted = std::make_unique<FastBoardGenerator>();
    SeededRandom countedInner(11);
    WatchedRandom countedRandom(countedInner, nullptr);
    ASSERT_TRUE(counted->GenerateBoard(countedRandom, never));
    const int64_t lastDraw = countedRandom.draws;

    std::atomic<bool> stop{false};
    SeededRandom inner(11);
    WatchedRandom random(inner, [&](int64_t draw) {
        if (draw == lastDraw) {
            stop.store(true);
        }
    });
    auto fast = std::make_unique<FastBoardGenerator>();
    EXPECT_FALSE(fast->GenerateBoard(random, stop));
    EXPECT_EQ(fast->LastAttempts, counted->LastAttempts);
    EXPECT_EQ(fast->WorkBoard.Ready, 0);
}

}  // namespace
}  // namespace zandvonk
