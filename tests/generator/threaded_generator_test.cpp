// The threaded search against the straightforward generator: the same
// boards, attempts and stream on any number of threads, also when it is
// hurried in the middle of a board; and stop requests while workers build.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "generator/board_generator.h"
#include "generator/threaded_board_generator.h"
#include "support/same_cells.h"

namespace zandvonk {
namespace {

using namespace testing;

::testing::AssertionResult SameStreamAhead(SeededRandom a, SeededRandom b) {
    for (int k = 0; k < 700; ++k) {
        if (a.Random(1 << 30) != b.Random(1 << 30)) {
            return ::testing::AssertionFailure() << "streams part at draw " << k;
        }
    }
    return ::testing::AssertionSuccess();
}

struct ThreadCase {
    int threads;
    int hurryAfter;  // attempts on one thread before the search is hurried
};

class ThreadedSameBoards : public ::testing::TestWithParam<ThreadCase> {};

TEST_P(ThreadedSameBoards, AsTheReferenceOverSeveralStreams) {
    const ThreadCase tc = GetParam();
    const std::atomic<bool> stop{false};
    auto threaded = std::make_unique<ThreadedBoardGenerator>(tc.threads);
    auto reference = std::make_unique<BoardGenerator>();
    for (const uint32_t stream : {1u, 7u, 2007u, 4000000000u}) {
        SeededRandom threadedRandom(stream);
        SeededRandom referenceRandom(stream);
        for (int board = 1; board <= 3; ++board) {
            SCOPED_TRACE(::testing::Message() << "stream " << stream << " board " << board);
            int asked = 0;
            ASSERT_TRUE(threaded->GenerateBoard(threadedRandom, stop,
                                                [&] { return ++asked > tc.hurryAfter; }));
            ASSERT_TRUE(reference->GenerateBoard(referenceRandom, stop));
            EXPECT_EQ(threaded->LastAttempts, reference->LastAttempts);
            ASSERT_TRUE(SameImage(threaded->WorkBoard, reference->WorkBoard));
            ASSERT_TRUE(SameStreamAhead(threadedRandom, referenceRandom));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, ThreadedSameBoards,
                         ::testing::Values(ThreadCase{2, 0}, ThreadCase{3, 0}, ThreadCase{4, 0},
                                           ThreadCase{4, 5}, ThreadCase{3, 100}, ThreadCase{1, 0},
                                           ThreadCase{1, 40}, ThreadCase{4, 1000000}));

// Unhurried, the attempts (and hurry's questions before them) run on one
// thread of the lowest priority; hurried, the search goes on from the
// calling thread, which alone asks nothing more.
TEST(ThreadedUnhurried, AttemptsRunOnALoweredThreadUntilHurried) {
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        const std::atomic<bool> stop{false};
        auto threaded = std::make_unique<ThreadedBoardGenerator>(threads);
        SeededRandom random(2007);  // 1814 attempts
        std::vector<std::thread::id> askers;
        bool allLowered = true;
        ASSERT_TRUE(threaded->GenerateBoard(random, stop, [&] {
            askers.push_back(std::this_thread::get_id());
            if (askers.size() > 1) {  // the first question is the caller's
                allLowered =
                    allLowered && (sched_getscheduler(0) == SCHED_IDLE ||
                                   getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())) == 19);
            }
            return askers.size() > 300;
        }));
        ASSERT_EQ(askers.size(), 301u);
        EXPECT_EQ(askers[0], std::this_thread::get_id());
        for (std::size_t k = 1; k < askers.size(); ++k) {
            ASSERT_NE(askers[k], std::this_thread::get_id()) << "question " << k;
            ASSERT_EQ(askers[k], askers[1]) << "question " << k;
        }
        EXPECT_TRUE(allLowered);
        EXPECT_EQ(threaded->LastAttempts, 1814);
    }
}

// Stops while workers build, after different numbers of batches: the search
// returns false, leaves WorkBoard alone and the stream at an attempt
// boundary, and the same generator then goes on with exactly the
// reference's board from there.
TEST(ThreadedStop, WhileWorkersBuildEndsCleanlyAndTheNextBoardIsRight) {
    auto threaded = std::make_unique<ThreadedBoardGenerator>(4);
    auto reference = std::make_unique<BoardGenerator>();
    const std::atomic<bool> never{false};
    for (const int64_t stopAt : {0, 3, 20, 60}) {
        SCOPED_TRACE(::testing::Message() << "stop at batch " << stopAt);
        // Its first board takes 1814 attempts, far more than the batches
        // drawn before the stop.
        SeededRandom random(2007);
        const TMinefield before = threaded->WorkBoard;
        std::atomic<bool> stop{false};
        const int64_t start = threaded->AttemptsBuilt.load();
        threaded->BatchDrawn = [&](int64_t batch) {
            if (batch == stopAt) {
                // A worker is at it before the stop comes.
                while (threaded->AttemptsBuilt.load() == start) {
                    std::this_thread::yield();
                }
                stop.store(true);
            }
        };
        EXPECT_FALSE(threaded->GenerateBoard(random, stop));
        threaded->BatchDrawn = nullptr;
        EXPECT_TRUE(threaded->WorkBoard == before) << "a board came out of a stopped search";

        SeededRandom from = random;
        ASSERT_TRUE(reference->GenerateBoard(from, never));
        ASSERT_TRUE(threaded->GenerateBoard(random, never));
        EXPECT_TRUE(SameImage(threaded->WorkBoard, reference->WorkBoard));
        EXPECT_EQ(threaded->LastAttempts, reference->LastAttempts);
    }
}

// Destroying the generator right after a stop, with workers still winding
// down, ends them (ThreadSanitizer watches this one).
TEST(ThreadedStop, GeneratorGoesAwayRightAfterAStop) {
    for (int round = 0; round < 20; ++round) {
        auto threaded = std::make_unique<ThreadedBoardGenerator>(4);
        std::atomic<bool> stop{false};
        SeededRandom random(4000000000u + static_cast<uint32_t>(round));
        std::jthread stopper([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(50 * round));
            stop.store(true);
        });
        threaded->GenerateBoard(random, stop);
        stopper.join();
        threaded.reset();
    }
}

}  // namespace
}  // namespace zandvonk
