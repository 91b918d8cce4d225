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

using namespace test_support;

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

// Unhurried, the attempts run on one thread of the lowest priority while
// the calling thread alone asks hurry; hurried, the search goes on from the
// calling thread with the attempts the lowered one left off at.
TEST(ThreadedUnhurried, AttemptsRunOnALoweredThreadUntilHurried) {
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(::testing::Message() << threads << " threads");
        const std::atomic<bool> stop{false};
        auto threaded = std::make_unique<ThreadedBoardGenerator>(threads);
        SeededRandom random(2007);  // 1814 attempts
        struct Seen {
            std::atomic<int> made{0};
            std::atomic<std::thread::id> idle{};
            std::atomic<bool> elsewhere{false};  // an attempt on another thread
            std::atomic<bool> unlowered{false};
        };
        const auto seen = std::make_shared<Seen>();
        const std::thread::id caller = std::this_thread::get_id();
        threaded->BeforeIdleAttempt = [seen, caller](int made) {
            std::thread::id none{};
            const std::thread::id here = std::this_thread::get_id();
            if (here == caller ||
                (!seen->idle.compare_exchange_strong(none, here) && none != here)) {
                seen->elsewhere.store(true);
            }
            if (sched_getscheduler(0) != SCHED_OTHER ||
                getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())) != 19) {
                seen->unlowered.store(true);
            }
            seen->made.store(made + 1);
        };
        std::vector<std::thread::id> askers;
        ASSERT_TRUE(threaded->GenerateBoard(random, stop, [&] {
            askers.push_back(std::this_thread::get_id());
            return seen->made.load() > 300;
        }));
        ASSERT_GE(askers.size(), 2u);
        for (std::size_t k = 0; k < askers.size(); ++k) {
            ASSERT_EQ(askers[k], caller) << "question " << k;
        }
        EXPECT_GT(seen->made.load(), 300);
        EXPECT_FALSE(seen->elsewhere.load());
        EXPECT_FALSE(seen->unlowered.load());
        EXPECT_EQ(threaded->LastAttempts, 1814);
    }
}

// An idle thread kept off its core, as any busy process on that core keeps
// it, is held here before one of its attempts (the first, the sixth, the
// 201st, the last): a hurry then finishes the board on the calling thread
// and a stop ends at once, the generator goes away, and all of it while the
// idle thread is still held. Boards, attempts and the stream are the
// reference's.
struct HoldCase {
    int threads;
    int heldAt;  // attempts made before the hold
    bool stopping;
};

TEST(ThreadedUnhurried, AHurryOrAStopNeverWaitsForTheIdleThread) {
    auto reference = std::make_unique<BoardGenerator>();
    const std::atomic<bool> never{false};
    for (const HoldCase hold :
         {HoldCase{1, 200, false}, HoldCase{1, 200, true}, HoldCase{3, 200, false},
          HoldCase{3, 200, true}, HoldCase{1, 0, false}, HoldCase{3, 0, true},
          HoldCase{3, 5, false}, HoldCase{4, 1813, false}, HoldCase{1, 1813, true}}) {
        const int threads = hold.threads;
        const int heldAt = hold.heldAt;
        const bool stopping = hold.stopping;
        SCOPED_TRACE(::testing::Message() << threads << " threads, held at " << heldAt << ", "
                                          << (stopping ? "stopped" : "hurried"));
        struct Gate {
            std::atomic<int> state{0};  // 1: held, 2: let go
            std::atomic<bool> stop{false};
        };
        const auto gate = std::make_shared<Gate>();
        auto threaded = std::make_unique<ThreadedBoardGenerator>(threads);
        threaded->BeforeIdleAttempt = [gate, stopping, heldAt](int made) {
            if (made != heldAt) {
                return;
            }
            gate->stop.store(stopping);
            gate->state.store(1);
            while (gate->state.load() != 2) {
                std::this_thread::yield();
            }
        };
        SeededRandom random(2007);  // 1814 attempts
        SeededRandom referenceRandom(2007);
        const TMinefield before = threaded->WorkBoard;
        const bool built =
            threaded->GenerateBoard(random, gate->stop, [&] { return gate->state.load() == 1; });
        EXPECT_EQ(gate->state.load(), 1) << "came back only once the idle thread went on";
        if (stopping) {
            EXPECT_FALSE(built);
            EXPECT_TRUE(threaded->WorkBoard == before);
            EXPECT_EQ(threaded->LastAttempts, heldAt);
            EXPECT_TRUE(threaded->GenerateBoard(random, never, [] { return true; }));
            EXPECT_EQ(threaded->LastAttempts, 1814 - heldAt);
        } else {
            EXPECT_TRUE(built);
            EXPECT_EQ(threaded->LastAttempts, 1814);
        }
        EXPECT_TRUE(reference->GenerateBoard(referenceRandom, never));
        EXPECT_TRUE(SameImage(threaded->WorkBoard, reference->WorkBoard));
        EXPECT_TRUE(SameStreamAhead(random, referenceRandom));
        threaded.reset();
        EXPECT_EQ(gate->state.load(), 1) << "the generator waited for its idle thread";
        gate->state.store(2);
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
