#include "generator/idle_worker.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zandvonk {

bool LowerThisThread() {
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
