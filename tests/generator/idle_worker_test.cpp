// The idle worker: its jobs run on a thread of the lowest scheduling class,
// one at a time, each finished before Run returns.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "generator/idle_worker.h"

namespace zandvonk {
namespace {

TEST(IdleWorker, RunsEachJobWholeOnOneLoweredThread) {
    IdleWorker worker;
    std::thread::id first;
    for (int job = 0; job < 100; ++job) {
        std::thread::id ran;
        int policy = -1;
        int nice = 0;
        int sum = 0;
        worker.Run([&] {
            ran = std::this_thread::get_id();
            policy = sched_getscheduler(0);
            nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
            for (int k = 1; k <= 1000; ++k) {
                sum += k;
            }
        });
        // Seen here without a lock: Run's return orders the job before it.
        EXPECT_EQ(sum, 500500);
        EXPECT_NE(ran, std::this_thread::get_id());
        EXPECT_TRUE(policy == SCHED_IDLE || nice == 19) << "policy " << policy << ", nice " << nice;
        if (job == 0) {
            first = ran;
        }
        EXPECT_EQ(ran, first) << "job " << job;
    }
}

TEST(IdleWorker, GoesAwayWithOrWithoutAJobDone) {
    { IdleWorker unused; }
    IdleWorker used;
    used.Run([] {});
}

}  // namespace
}  // namespace zandvonk
