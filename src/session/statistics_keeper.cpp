/*
 * Keeps the counts twice: record_ changes at once on the caller's thread, and Queue passes the
 * same change on to WriteOne for the file. The writing side shares errors_ and giveUpAt_ under
 * mutex_, but leaves record_ alone.
 */
#include "session/statistics_keeper.h"

#include <utility>

#include "store/file_lock.h"
#include "store/statistics_file.h"

namespace zandvonk {

StatisticsKeeper::StatisticsKeeper(std::filesystem::path path, std::function<void()> errorRaised)
    : path_(std::move(path)), errorRaised_(std::move(errorRaised)) {
    StartWriting();
}

StatisticsKeeper::~StatisticsKeeper() {
    // Where StopWriting does nothing, this alone writes out changes still waiting.
    Finish();
    StopWriting();
}

void StatisticsKeeper::Load() {
    record_ = ReadStatisticsFile(path_).Record;
}

void StatisticsKeeper::Refresh() {
    // With 10 games in the file and one queued, reading first would drop record_ from 11 to 10.
    Finish();
    const StatisticsFileContent content = ReadStatisticsFile(path_);
    if (content.FromFile) {
        record_ = content.Record;
    }
}

void StatisticsKeeper::Count(const CountedGame& game) {
    // Captured by value, since the change may run after Count has returned.
    Ask([game](StatisticsRecord& record) { CountGame(record, game); });
}

void StatisticsKeeper::Reset() {
    Ask([](StatisticsRecord& record) { record = StatisticsRecord{}; });
}

// Counted here at once, whatever becomes of the write.
void StatisticsKeeper::Ask(const Change& change) {
    change(record_);
    Queue(change);
}

std::vector<SaveError> StatisticsKeeper::TakeErrors() {
    const std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

bool StatisticsKeeper::KeepWaitingForTheLock() const {
    const std::lock_guard lock(mutex_);
    // Read afresh on each call, so a deadline set by Finish also reaches a write already waiting.
    return Clock::now() < giveUpAt_;
}

void StatisticsKeeper::WriteOne(const Change& change) {
    StatisticsRecord written;
    const WriteResult result =
        UpdateStatisticsFile(path_, change, written, [this] { return KeepWaitingForTheLock(); });
    if (result.Outcome == WriteOutcome::Failed) {
        {
            // Released before errorRaised_, which may call TakeErrors and lock mutex_ again.
            const std::lock_guard lock(mutex_);
            errors_.push_back(result.Error);
        }
        // Before the write counts as done, so that nothing is told after
        // Finish has returned.
        if (errorRaised_) {
            errorRaised_();
        }
    }
}

}  // namespace zandvonk
