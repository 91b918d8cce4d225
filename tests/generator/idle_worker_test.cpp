// The idle worker: its jobs run on a thread of the lowest scheduling class,
// one at a time, and neither handing one over nor the worker's end waits for
// the thread.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "generator/idle_worker.h"
#include "generator/wait_until.h"

namespace zandvonk {
namespace {

TEST(IdleWorker, RunsEachJobWholeOnALoweredThread) {
    IdleWorker worker;
    for (int job = 0; job < 100; ++job) {
        std::thread::id ran;
        int policy = -1;
        int nice = 0;
        int sum = 0;
        std::promise<void> ended;
        worker.Post([&] {
            ran = std::this_thread::get_id();
            policy = sched_getscheduler(0);
            nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            for (int k = 1; k <= 1000; ++k) {
                sum += k;
            }
            ended.set_value();
        });
        // Seen here without a lock: the promise orders the job before it.
        ended.get_future().wait();
        EXPECT_EQ(sum, 500500);
        EXPECT_NE(ran, std::this_thread::get_id());
        // Not SCHED_IDLE, which would hold up the process's end under load.
        EXPECT_TRUE(policy == SCHED_OTHER && nice == 19)
            << "policy " << policy << ", nice " << nice;
    }
}

TEST(IdleWorker, GoesAwayWithOrWithoutAJobDone) {
    { IdleWorker unused; }
    IdleWorker used;
    std::promise<void> ended;
    used.Post([&] { ended.set_value(); });
    ended.get_future().wait();
}

// A thread kept off its core looks to the others like one held in its job:
// the worker goes away without waiting for it, and the job, which owns what
// it touches, ends later.
TEST(IdleWorker, GoesAwayWhileItsThreadIsHeld) {
    auto held = std::make_shared<std::atomic<int>>(0);  // 1: in the job, 2: let go, 3: out
    {
        IdleWorker worker;
        worker.Post([held] {
            held->store(1);
            while (held->load() != 2) {
                std::this_thread::yield();
            }
            held->store(3);
        });
        while (held->load() != 1) {
            std::this_thread::yield();
        }
    }
    EXPECT_EQ(held->load(), 1);
    held->store(2);
    while (held->load() != 3) {
        std::this_thread::yield();
    }
}

// A job handed over while the thread is held replaces the one still
// waiting; the thread runs it once it is let go.
TEST(IdleWorker, TheLatestJobWaitingIsTheOneThatRuns) {
    IdleWorker worker;
    std::atomic<bool> release{false};
    std::promise<void> inFirst;
    std::thread::id first;
    std::thread::id last;
    worker.Post([&] {
        first = std::this_thread::get_id();
        inFirst.set_value();
        while (!release.load()) {
            std::this_thread::yield();
        }
    });
    inFirst.get_future().wait();
    std::atomic<int> ran{0};
    worker.Post([&] { ran.fetch_add(1); });
    std::promise<void> inLast;
    worker.Post([&] {
        ran.fetch_add(10);
        last = std::this_thread::get_id();
        inLast.set_value();
    });
    release.store(true);
    inLast.get_future().wait();
    EXPECT_EQ(ran.load(), 10);
    EXPECT_EQ(last, first) << "the thread at work took the next job";
}

// A thread of the lowest class keeps the process from ending until it has
// run once more, which under other load may take seconds: once the jobs are
// done, the worker's thread is gone, and the next job starts another.
TEST(IdleWorker, NoThreadIsLeftOnceTheJobsAreDone) {
    IdleWorker worker;
    for (int round = 0; round < 3; ++round) {
        std::promise<pid_t> ended;
        worker.Post([&] { ended.set_value(gettid()); });
        const std::filesystem::path task =
            "/proc/self/task/" + std::to_string(ended.get_future().get());
        EXPECT_TRUE(test_support::WaitUntil([&] { return !std::filesystem::exists(task); }))
            << "round " << round;
    }
}

}  // namespace
}  // namespace zandvonk
