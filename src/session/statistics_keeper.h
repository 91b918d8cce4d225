#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/counted_game.h"
#include "model/statistics_record.h"
#include "store/save_error.h"

namespace zandvonk {

// The statistics file of one running game. Every counted game is added to
// the file at once, under the folder's lock, so games started in the same
// folder add up. When the file cannot take it (not ours, a folder that takes
// no file, a failed write) the game is still counted here, so this run's
// games show in the dialog all the same.
//
// The writes, each a read-merge-write with its syncs, run on a thread of
// their own, in the order they were asked for, so that the window goes on
// meanwhile; each waits for the one before it, and for the folder's lock as
// long as another game holds it. What reads the file (Refresh) and the end
// (Finish) wait for the writes asked for before them. Where the writes run
// is one source file of its own: the browser's page, without threads,
// writes them in its own turn (statistics_writes_in_turn.cpp).
class StatisticsKeeper {
public:
    using Clock = std::chrono::steady_clock;

    // errorRaised, when given, is called on the writing thread each time a
    // write has failed, before the write counts as done: the error then
    // waits in TakeErrors.
    explicit StatisticsKeeper(std::filesystem::path path, std::function<void()> errorRaised = {});
    // Finishes the writes asked for, waiting as long as they take.
    ~StatisticsKeeper();
    StatisticsKeeper(const StatisticsKeeper&) = delete;
    StatisticsKeeper& operator=(const StatisticsKeeper&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The counts as this game knows them: the file's at the last look, with
    // this game's own changes since.
    const StatisticsRecord& Record() const { return record_; }

    // The counts in the file, or zeros.
    void Load();
    // What other games have added since, when the file holds our counts;
    // else the counts stay as they are. Waits for the writes asked for.
    void Refresh();
    void Count(const CountedGame& game);
    // Both modes back to zero.
    void Reset();
    // Waits until every write asked for is done, or until giveUpAt: a write
    // still waiting for the lock then gives up, with LockBusy among the
    // errors.
    void Finish(Clock::time_point giveUpAt = Clock::time_point::max());
    // Why each write failed, of those since the last call.
    std::vector<SaveError> TakeErrors();

private:
    using Change = std::function<void(StatisticsRecord&)>;

    void Ask(const Change& change);
    // Where the writes run (statistics_writes_*.cpp): started, handed one
    // change, waited for, ended.
    void StartWriting();
    void Queue(const Change& change);
    void StopWriting();
    void WriteInTurn();
    // One read-merge-write, its error kept (and raised) when it failed.
    void WriteOne(const Change& change);
    bool KeepWaitingForTheLock() const;

    std::filesystem::path path_;
    std::function<void()> errorRaised_;
    StatisticsRecord record_;  // the window's thread's own

    // Shared with the writing thread.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Change> waiting_;  // the first is being written
    bool stopping_ = false;       // the end: the thread goes once nothing waits
    std::vector<SaveError> errors_;
    Clock::time_point giveUpAt_ = Clock::time_point::max();

    std::jthread writer_;  // last, so it goes first
};

}  // namespace zandvonk
