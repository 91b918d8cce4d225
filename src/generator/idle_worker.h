#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace zandvonk {

// One thread of the lowest scheduling class (SCHED_IDLE, else nice 19) that
// runs jobs handed to it: work that may take the cores only when nothing
// else, the window and the player least of all, wants them.
//
// Nobody ever waits for that thread. Any other load may keep it off its core
// for as long as the load lasts, so whoever hands it work watches for the
// outcome at its own priority, and neither a hand-over nor the worker's end
// waits for it: there is no lock it could hold while it is kept off its core.
// A job must therefore own everything it touches (it may outlive the worker
// and whoever handed it over). The thread starts with the first job.
class IdleWorker {
public:
    IdleWorker() = default;
    IdleWorker(const IdleWorker&) = delete;
    IdleWorker& operator=(const IdleWorker&) = delete;
    // Returns at once; the thread ends by itself after the job it runs, if any.
    ~IdleWorker();

    // Hands job over and returns at once. Jobs run one at a time, in turn; a
    // job handed over before the thread took the previous one replaces it.
    void Post(std::function<void()> job);

private:
    // What the thread shares with the worker, alive while either needs it.
    struct Mailbox {
        std::atomic<std::function<void()>*> job{nullptr};  // the next job, owned by the box
        std::atomic<uint32_t> posts{0};                    // the thread sleeps on this futex word
        std::atomic<bool> closed{false};
        ~Mailbox() { delete job.load(); }
    };

    static void Serve(const std::shared_ptr<Mailbox>& mailbox);

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    std::thread thread_;
};

// Puts the calling thread into the lowest scheduling class it may take:
// SCHED_IDLE, or where that is refused, nice 19. False when neither took.
// There is no way back for an unprivileged thread.
bool LowerThisThread();

}  // namespace zandvonk
