#include "generator/idle_worker.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <utility>

namespace zandvonk {

namespace {

#if defined(SYS_sched_setattr)
// The slice the idle thread asks for. The scheduler (EEVDF, Linux 6.12 and
// later) lets a task that becomes runnable run a whole slice, some 3 ms by
// default, however low its class: at the start, that is a stall of the
// window. Older kernels ignore the request.
constexpr uint64_t IdleSliceNs = 100'000;
constexpr int32_t LowestNice = 19;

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
#endif

}  // namespace

bool LowerThisThread() {
#if defined(SYS_sched_setattr)
    SchedAttr attributes{};
    attributes.size = sizeof attributes;
    attributes.sched_policy = SCHED_OTHER;
    attributes.sched_nice = LowestNice;
    attributes.sched_runtime = IdleSliceNs;
    if (syscall(SYS_sched_setattr, 0, &attributes, 0U) == 0) {
        // The slice running now was granted at the old length; a yield
        // ends it, and the next one is the short one.
        sched_yield();
        return true;
    }
    // On Linux, PRIO_PROCESS with a thread id sets that thread's nice alone.
    return setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), LowestNice) == 0;
#else
    // A system without the call (the browser build, which starts no
    // threads) has no class to lower the thread to.
    return false;
#endif
}

void IdleWorker::Post(std::function<void()> job) {
    // Each box has one owner at a time: the mailbox, or whoever took it out.
    delete mailbox_->job.exchange(new std::function<void()>(std::move(job)));
    if (!mailbox_->serving.exchange(true)) {
        // Detached: joining would wait for the thread to be given its core
        // again. It holds its own share of the mailbox, and its job owns the
        // rest.
        std::thread([mailbox = mailbox_] { Serve(mailbox); }).detach();
    }
}

// A job handed over while the thread decides to end is not lost: either Post
// saw the thread still serving, and the thread's second look finds the job,
// or Post started a thread of its own, which the second look finds serving.
void IdleWorker::Serve(const std::shared_ptr<Mailbox>& mailbox) {
    LowerThisThread();
    for (;;) {
        const std::unique_ptr<std::function<void()>> job(mailbox->job.exchange(nullptr));
        if (job) {
            (*job)();
            continue;
        }
        mailbox->serving.store(false);
        if (mailbox->job.load() == nullptr || mailbox->serving.exchange(true)) {
            return;
        }
    }
}

}  // namespace zandvonk
