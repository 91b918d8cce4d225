// The statistics' writes on a thread of their own, one after another in the
// order they were asked for, while the window goes on.
#include "session/statistics_keeper.h"

namespace zandvonk {

void StatisticsKeeper::StartWriting() {
    writer_ = std::jthread([this] { WriteInTurn(); });
}

void StatisticsKeeper::Queue(const Change& change) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(change);
    }
    changed_.notify_all();
}

void StatisticsKeeper::Finish(Clock::time_point giveUpAt) {
    std::unique_lock lock(mutex_);
    giveUpAt_ = giveUpAt;
    changed_.wait(lock, [this] { return waiting_.empty(); });
    giveUpAt_ = Clock::time_point::max();
}

// The thread is joined as writer_ goes, first of the members.
void StatisticsKeeper::StopWriting() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
}

void StatisticsKeeper::WriteInTurn() {
    for (;;) {
        Change change;
        {
            std::unique_lock lock(mutex_);
            // Stopped only once nothing waits: the destructor finishes first.
            changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) {
                return;
            }
            change = waiting_.front();
        }
        WriteOne(change);
        {
            const std::lock_guard lock(mutex_);
            waiting_.pop_front();
        }
        changed_.notify_all();
    }
}

}  // namespace zandvonk
