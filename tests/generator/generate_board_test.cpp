// The attempt loop: the stop request, the early abandonment and the restart.
#include <atomic>
#include <memory>

#include <gtest/gtest.h>

#include "generator/board_generator.h"
#include "generator/generator_limits.h"
#include "generator/polygon_checks.h"
#include "support/scripted_random.h"

namespace zandvonk {
namespace {

using namespace test_support;

constexpr int Unbuilt = -7;

// A seed whose first attempt is rejected, found by building first attempts.
uint32_t SeedWithARejectedFirstAttempt() {
    const std::atomic<bool> stop{true};
    auto g = std::make_unique<BoardGenerator>();
    for (uint32_t seed = 1; seed < 100; ++seed) {
        SeededRandom random(seed);
        g->GenerateBoard(random, stop);
        for (int c = 1; c <= CellCount; ++c) {
            if (ShortestEdge(g->WorkBoard, c) <= MinEdgeLength) {
                return seed;
            }
        }
    }
    return 0;
}

TEST(GenerateBoard, StopRequestedBeforehandEndsAfterOneAttempt) {
    const std::atomic<bool> stop{true};
    auto g = std::make_unique<BoardGenerator>();
    SeededRandom random(7);
    EXPECT_FALSE(g->GenerateBoard(random, stop));
    EXPECT_EQ(g->LastAttempts, 1);
    EXPECT_EQ(g->WorkBoard.Ready, 0);

    auto placed = std::make_unique<BoardGenerator>();
    SeededRandom same(7);
    placed->PlaceSeeds(same);
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(g->WorkBoard.Points[c], placed->WorkBoard.Points[c]) << "cell " << c;
    }
}

TEST(GenerateBoard, StopDuringTheAcceptedAttemptDropsIt) {
    // First find out how many draws the accepted board takes.
    const std::atomic<bool> never{false};
    auto accepted = std::make_unique<BoardGenerator>();
    SeededRandom countedSource(11);
    WatchedRandom counted(countedSource, nullptr);
    ASSERT_TRUE(accepted->GenerateBoard(counted, never));
    const int64_t lastDraw = counted.draws;

    // Same seed again; the last seed draw belongs to the accepted attempt.
    std::atomic<bool> stop{false};
    SeededRandom source(11);
    WatchedRandom watched(source, [&](int64_t draw) {
        if (draw == lastDraw) {
            stop.store(true);
        }
    });
    auto g = std::make_unique<BoardGenerator>();
    EXPECT_FALSE(g->GenerateBoard(watched, stop));
    EXPECT_EQ(g->LastAttempts, accepted->LastAttempts);
    EXPECT_EQ(g->WorkBoard.Ready, 0);
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(g->WorkBoard.Points[c], accepted->WorkBoard.Points[c]) << "cell " << c;
        EXPECT_EQ(g->WorkBoard.VertexCounts[c], accepted->WorkBoard.VertexCounts[c]);
    }
}

TEST(GenerateBoard, AbandonsTheAttemptAtTheFirstShortEdge) {
    const uint32_t seed = SeedWithARejectedFirstAttempt();
    ASSERT_NE(seed, 0u) << "no rejected first attempt among the seeds tried";
    SCOPED_TRACE(::testing::Message() << "seed " << seed);

    const std::atomic<bool> stop{true};
    auto g = std::make_unique<BoardGenerator>();
    g->WorkBoard.VertexCounts.Fill(Unbuilt);
    SeededRandom random(seed);
    EXPECT_FALSE(g->GenerateBoard(random, stop));

    int firstShort = 0;
    for (int c = 1; c <= CellCount && firstShort == 0; ++c) {
        ASSERT_NE(g->WorkBoard.VertexCounts[c], Unbuilt)
            << "cell " << c << " before the short edge";
        if (ShortestEdge(g->WorkBoard, c) <= MinEdgeLength) {
            firstShort = c;
        }
    }
    ASSERT_NE(firstShort, 0);
    for (int c = firstShort + 1; c <= CellCount; ++c) {
        EXPECT_EQ(g->WorkBoard.VertexCounts[c], Unbuilt) << "cell " << c << " was built";
    }
}

TEST(GenerateBoard, RejectedAttemptsDrawEverySeedAnew) {
    const uint32_t seed = SeedWithARejectedFirstAttempt();
    ASSERT_NE(seed, 0u);
    const std::atomic<bool> stop{false};
    auto g = std::make_unique<BoardGenerator>();
    SeededRandom random(seed);
    ASSERT_TRUE(g->GenerateBoard(random, stop));
    EXPECT_GE(g->LastAttempts, 2);
    EXPECT_EQ(g->WorkBoard.Ready, 1);

    // The accepted seeds are what PlaceSeeds gives after the rejected draws.
    auto replay = std::make_unique<BoardGenerator>();
    SeededRandom again(seed);
    for (int attempt = 0; attempt < g->LastAttempts; ++attempt) {
        replay->PlaceSeeds(again);
    }
    for (int c = 1; c <= CellCount; ++c) {
        EXPECT_EQ(g->WorkBoard.Points[c], replay->WorkBoard.Points[c]) << "cell " << c;
    }
    // A board from an earlier call leaves no adjacency behind.
    EXPECT_TRUE(AdjacencyIsWellFormed(g->WorkBoard));
}

// Rejected attempts and earlier boards leave nothing behind: a generator that
// built other boards first gives the same record, byte for byte, as a fresh
// one, and polygon entries beyond the counts are zero.
TEST(GenerateBoard, BoardDependsOnlyOnItsStream) {
    const std::atomic<bool> stop{false};
    auto fresh = std::make_unique<BoardGenerator>();
    SeededRandom random(5);
    ASSERT_TRUE(fresh->GenerateBoard(random, stop));

    auto used = std::make_unique<BoardGenerator>();
    SeededRandom other(6);
    ASSERT_TRUE(used->GenerateBoard(other, stop));
    ASSERT_TRUE(used->GenerateBoard(other, stop));
    SeededRandom same(5);
    ASSERT_TRUE(used->GenerateBoard(same, stop));

    EXPECT_TRUE(used->WorkBoard == fresh->WorkBoard);
    for (int c = 1; c <= CellCount; ++c) {
        for (int v = fresh->WorkBoard.VertexCounts[c]; v < MaxVertices; ++v) {
            ASSERT_EQ(fresh->WorkBoard.Polygons[c][v], TFieldPoint{})
                << "cell " << c << " entry " << v;
        }
    }
}

}  // namespace
}  // namespace zandvonk
