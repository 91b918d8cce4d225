#include "generator/idle_worker.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace zandvonk {

namespace {

// The slice the idle thread asks for. The scheduler (EEVDF, Linux 6.12 and
// later) lets a task that becomes runnable run a whole slice, some 3 ms by
// default, however low its class: at the start, that is a stall of the
// window. Older kernels ignore the request.
constexpr uint64_t IdleSliceNs = 100'000;

// The kernel's struct sched_attr (its first version); the C library of the
// day has no wrapper, and the kernel header clashes with <sched.h>.
struct SchedAttr {
    uint32_t size;
    uint32_t sched_policy;
    uint64_t sched_flags;
    int32_t sched_nice;
    uint32_t sched_priority;
    uint64_t sched_runtime;
    uint64_t sched_deadline;
    uint64_t sched_period;
};
static_assert(sizeof(SchedAttr) == 48);

}  // namespace

bool LowerThisThread() {
    SchedAttr attributes{};
    attributes.size = sizeof attributes;
    attributes.sched_policy = SCHED_IDLE;
    attributes.sched_runtime = IdleSliceNs;
    if (syscall(SYS_sched_setattr, 0, &attributes, 0U) == 0) {
        // The slice running now was granted at the old length; a yield
        // ends it, and the next one is the short one.
        sched_yield();
        return true;
    }
    const sched_param none{};
    if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &none) == 0) {
        return true;
    }
    // On Linux, PRIO_PROCESS with a thread id sets that thread's nice alone.
    return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19) == 0;
}

void IdleWorker::Run(const std::function<void()>& job) {
    std::unique_lock lock(lock_);
    if (!thread_.joinable()) {
        thread_ = std::jthread([this](std::stop_token stop) { Serve(stop); });
    }
    job_ = &job;
    done_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return done_; });
    job_ = nullptr;
}

void IdleWorker::Serve(std::stop_token stop) {
    LowerThisThread();
    std::unique_lock lock(lock_);
    for (;;) {
        changed_.wait(lock, stop, [this] { return job_ != nullptr && !done_; });
        if (stop.stop_requested()) {
            return;
        }
        lock.unlock();
        (*job_)();
        lock.lock();
        done_ = true;
        changed_.notify_all();
    }
}

}  // namespace zandvonk
