#include "session/statistics_keeper.h"

#include <utility>

#include "store/file_lock.h"
#include "store/statistics_file.h"

namespace zandvonk {

StatisticsKeeper::StatisticsKeeper(std::filesystem::path path, std::function<void()> errorRaised)
    : path_(std::move(path)),
      errorRaised_(std::move(errorRaised)),
      writer_([this](const std::stop_token& stop) { Write(stop); }) {}

StatisticsKeeper::~StatisticsKeeper() {
    Finish();
    writer_.request_stop();
}

void StatisticsKeeper::Load() {
    record_ = ReadStatisticsFile(path_).Record;
}

void StatisticsKeeper::Refresh() {
    Finish();
    const StatisticsFileContent content = ReadStatisticsFile(path_);
    if (content.FromFile) {
        record_ = content.Record;
    }
}

void StatisticsKeeper::Count(const CountedGame& game) {
    Ask([game](StatisticsRecord& record) { CountGame(record, game); });
}

void StatisticsKeeper::Reset() {
    Ask([](StatisticsRecord& record) { record = StatisticsRecord{}; });
}

// Counted here at once, whatever becomes of the write.
void StatisticsKeeper::Ask(const Change& change) {
    change(record_);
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

std::vector<SaveError> StatisticsKeeper::TakeErrors() {
    const std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

bool StatisticsKeeper::KeepWaitingForTheLock() const {
    const std::lock_guard lock(mutex_);
    return Clock::now() < giveUpAt_;
}

void StatisticsKeeper::Write(const std::stop_token& stop) {
    for (;;) {
        Change change;
        {
            std::unique_lock lock(mutex_);
            // Stopped only once nothing waits: the destructor finishes first.
            if (!changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
                return;
            }
            change = waiting_.front();
        }
        StatisticsRecord written;
        const WriteResult result = UpdateStatisticsFile(path_, change, written,
                                                        [this] { return KeepWaitingForTheLock(); });
        if (result.Outcome == WriteOutcome::Failed) {
            {
                const std::lock_guard lock(mutex_);
                errors_.push_back(result.Error);
            }
            // Before the write counts as done, so that nothing is told after
            // Finish has returned.
            if (errorRaised_) {
                errorRaised_();
            }
        }
        {
            const std::lock_guard lock(mutex_);
            waiting_.pop_front();
        }
        changed_.notify_all();
    }
}

}  // namespace zandvonk
