// The statistics' writes in the browser's page, which has one thread and
// writes a file only under the lock its tabs share, after reading it afresh
// from the browser's storage. So each change waits here for the page's turn,
// the next look at the file (Refresh) or Finish, and all that wait are
// written then, in the order they were asked for.
#include "session/statistics_keeper.h"

namespace zandvonk {

void StatisticsKeeper::StartWriting() {}

void StatisticsKeeper::Queue(const Change& change) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(change);
}

void StatisticsKeeper::Finish(Clock::time_point giveUpAt) {
    {
        const std::lock_guard lock(mutex_);
        giveUpAt_ = giveUpAt;
    }
    // The lock is not held while writing: an error raised may be told, and
    // read, at once.
    for (;;) {
        Change change;
        {
            const std::lock_guard lock(mutex_);
            if (waiting_.empty()) {
                giveUpAt_ = Clock::time_point::max();
                return;
            }
            change = waiting_.front();
            waiting_.pop_front();
        }
        WriteOne(change);
    }
}

void StatisticsKeeper::StopWriting() {}

}  // namespace zandvonk
