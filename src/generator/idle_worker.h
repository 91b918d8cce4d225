#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace zandvonk {

// A thread of the lowest priority (nice 19) that runs jobs handed to it:
// work that may take the cores only when nothing else, the window and the
// player least of all, wants them.
//
// Nobody ever waits for that thread. Any other load may keep it off its core
// for as long as the load lasts, so whoever hands it work watches for the
// outcome at its own priority, and neither a hand-over nor the worker's end
// waits for it: there is no lock it could hold while it is kept off its core.
// A job must therefore own everything it touches (it may outlive the worker
// and whoever handed it over).
//
// The thread lives only while there is work: a process ends only once each
// of its threads has run once more, and under other load a thread of this
// class, even asleep, may wait seconds for that. It starts with a job and
// ends when it finds no next one.
class IdleWorker {
public:
    IdleWorker() = default;
    IdleWorker(const IdleWorker&) = delete;
    IdleWorker& operator=(const IdleWorker&) = delete;

    // Hands job over and returns at once. Jobs run one at a time, in turn; a
    // job handed over before the thread took the previous one replaces it.
    // Called from one thread at a time.
    void Post(std::function<void()> job);

private:
    // What the thread shares with the worker, alive while either needs it.
    struct Mailbox {
        std::atomic<std::function<void()>*> job{nullptr};  // the next job, owned by the box
        std::atomic<bool> serving{false};                  // a thread runs, or is about to
        ~Mailbox() { delete job.load(); }
    };

    static void Serve(const std::shared_ptr<Mailbox>& mailbox);

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
};

// Puts the calling thread at the lowest priority of the normal class, nice
// 19, with a short slice where the kernel takes one. Not SCHED_IDLE: a
// thread of that class on a core that normal work keeps busy is given the
// core so seldom that the process, which ends only once each of its threads
// has run once more, took from a quarter of a second to two seconds to end
// under one or two busy loops; at nice 19 it is tens of milliseconds, and
// the window still has the core 98 % of the time they both want it. False
// when nothing took. There is no way back for an unprivileged thread.
bool LowerThisThread();

}  // namespace zandvonk
