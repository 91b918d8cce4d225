#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace zandvonk {

// One thread of the lowest scheduling class (SCHED_IDLE, else nice 19) that
// runs a job for its caller, who waits for it: work that may take the cores
// only when nothing else, the window and the player least of all, wants
// them. The thread starts with the first job and ends with the worker.
class IdleWorker {
public:
    IdleWorker() = default;
    IdleWorker(const IdleWorker&) = delete;
    IdleWorker& operator=(const IdleWorker&) = delete;

    // Runs job on the idle thread and returns when it has ended; everything
    // the job did happens before the return.
    void Run(const std::function<void()>& job);

private:
    void Serve(std::stop_token stop);

    std::mutex lock_;
    std::condition_variable_any changed_;
    const std::function<void()>* job_ = nullptr;  // set while a job waits or runs
    bool done_ = false;
    std::jthread thread_;  // last: it ends before the rest goes
};

// Puts the calling thread into the lowest scheduling class it may take:
// SCHED_IDLE, or where that is refused, nice 19. False when neither took.
// There is no way back for an unprivileged thread.
bool LowerThisThread();

}  // namespace zandvonk
