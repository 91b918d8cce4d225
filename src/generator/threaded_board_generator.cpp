// The attempt search on several threads, with the results of the search on
// one:
//
// - The draws are the single-threaded generator's: the calling thread draws
//   every attempt's seeds in stream order with the same seed draw. Only the
//   cell construction, a function of the seeds alone, moves to other threads.
// - The result is the first accepted attempt in stream order: an accepted
//   attempt is taken only once every batch before its own is built (and
//   within its batch the attempts are built in order up to the first
//   accepted one), so every earlier attempt is known to be rejected. Later
//   batches drawn ahead are thrown away.
// - The stream ends where one thread leaves it: the accepted attempt's batch
//   is drawn again from the copy of the stream taken before it, up to and
//   including that attempt.
// - LastAttempts counts the attempts up to the accepted one, as on one thread.
// - A stop is looked at before every batch drawn; it ends the search without
//   touching WorkBoard, once every builder has put its batch down (they look
//   before every attempt whether the search is over), and leaves the stream
//   after the last attempt drawn, as if one thread had seen the stop there.
#include "generator/threaded_board_generator.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "generator/usable_cores.h"

namespace zandvonk {

namespace {

// Batches drawn ahead of the oldest unbuilt one, per thread.
constexpr int BatchesAheadPerThread = 4;
// How often a waiting calling thread looks at the stop request.
constexpr std::chrono::milliseconds StopPoll{1};
// An idle worker yields this often before it goes to sleep: the next batch
// is usually a few microseconds away, and waking a sleeping thread takes
// longer than that.
constexpr int IdleSpins = 200;

int UsableThreads(int threads) {
    return std::max(1, std::min(threads, UsableCores()));
}

}  // namespace

ThreadedBoardGenerator::ThreadedBoardGenerator(int threads) : requestedThreads_(threads) {}

int ThreadedBoardGenerator::Threads() const {
    if (threads_ == 0) {
        threads_ = UsableThreads(requestedThreads_);
    }
    return threads_;
}

ThreadedBoardGenerator::~ThreadedBoardGenerator() {
    for (std::jthread& worker : workers_) {
        worker.request_stop();
    }
    workReady_.notify_all();
    workers_.clear();  // joins
}

bool ThreadedBoardGenerator::GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop) {
    return GenerateBoard(random, stop, [] { return true; });
}

bool ThreadedBoardGenerator::GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop,
                                           const std::function<bool()>& hurry) {
    LastAttempts = 0;
    if (!hurry()) {
        // The stream comes back at an attempt's end, where this thread goes
        // on with it as if it had made those attempts itself.
        idle_.BeforeAttempt = BeforeIdleAttempt;
        const IdleAttempts::End end = idle_.Run(random, stop, hurry, LastAttempts, WorkBoard);
        if (end != IdleAttempts::End::Hurried) {
            return end == IdleAttempts::End::Accepted;
        }
    }
    if (Threads() > 1) {
        return Search(random, stop);
    }
    // One core: hurrying is building at this thread's own priority.
    return RunAttempts(random, stop);
}

bool ThreadedBoardGenerator::RunAttempts(SeededRandom& random, const std::atomic<bool>& stop) {
    if (!single_) {
        single_ = std::make_unique<FastBoardGenerator>();
    }
    for (;;) {
        ++LastAttempts;
        const bool accepted = single_->TryAttempt(random);
        if (stop.load()) {
            return false;
        }
        if (accepted) {
            single_->CompleteBoard();
            WorkBoard = single_->WorkBoard;
            return true;
        }
    }
}

void ThreadedBoardGenerator::StartWorkers() {
    ownBuilder_ = std::make_unique<Builder>();
    acceptedBoard_ = std::make_unique<TMinefield>();
    const std::size_t ringSize = static_cast<std::size_t>(BatchesAheadPerThread * threads_);
    ring_.resize(ringSize);
    before_.assign(ringSize, SeededRandom(0));
    built_.assign(ringSize, false);
    for (int k = 1; k < threads_; ++k) {
        workers_.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
}

// Until the first accepted attempt is certain, the calling thread does the
// first of these that it can: draw a batch ahead, build the oldest unclaimed
// batch itself, or wait for the workers to get on.
bool ThreadedBoardGenerator::Search(SeededRandom& random, const std::atomic<bool>& stop) {
    if (workers_.empty()) {
        StartWorkers();
    }
    const int64_t ringSize = static_cast<int64_t>(ring_.size());
    SeededRandom ahead = random;
    std::unique_lock lock(lock_);
    drawn_ = claimed_ = resolved_ = 0;
    acceptedBatch_ = NoBatch;
    firstAccepted_.store(INT64_MAX);
    abandon_.store(false);
    std::fill(built_.begin(), built_.end(), false);
    searching_ = true;

    bool stopped = false;
    while (!Settled()) {
        if (stop.load()) {
            stopped = true;
            break;
        }
        if (MayDrawAhead()) {
            DrawNextBatch(ahead, lock);
        } else if (claimed_ < drawn_) {
            BuildNextBatchHere(lock);
        } else {
            AwaitWorkers(lock);
        }
    }

    // Nobody may still build when the ring is drawn anew or the board read.
    searching_ = false;
    unclaimed_.store(0);
    abandon_.store(true);
    callerWaiting_ = true;
    progress_.wait(lock, [this] { return busy_ == 0; });
    callerWaiting_ = false;

    if (stopped) {
        LastAttempts += static_cast<int>(drawn_ * BatchSize);
        random = ahead;
        return false;
    }
    LastAttempts += static_cast<int>(acceptedBatch_ * BatchSize + acceptedAttempt_ + 1);
    random = before_[static_cast<std::size_t>(acceptedBatch_ % ringSize)];
    for (int a = 0; a <= acceptedAttempt_; ++a) {
        grid_.PlaceSeeds(random, drawnSeeds_);
    }
    WorkBoard = *acceptedBoard_;
    return true;
}

bool ThreadedBoardGenerator::MayDrawAhead() const {
    return acceptedBatch_ == NoBatch && drawn_ - resolved_ < static_cast<int64_t>(ring_.size());
}

void ThreadedBoardGenerator::DrawNextBatch(SeededRandom& ahead,
                                           std::unique_lock<std::mutex>& lock) {
    // Drawn outside the lock: the slot is free, as the batch that used it
    // last is built, and nobody reads it before drawn_ says it is there.
    const std::size_t slot = static_cast<std::size_t>(drawn_ % static_cast<int64_t>(ring_.size()));
    Batch& batch = ring_[slot];
    lock.unlock();
    before_[slot] = ahead;
    for (auto& seeds : batch.seeds) {
        grid_.PlaceSeeds(ahead, drawnSeeds_);
        for (int k = 1; k <= CellCount; ++k) {
            seeds[static_cast<std::size_t>(2 * k - 2)] = static_cast<int16_t>(drawnSeeds_[k].X);
            seeds[static_cast<std::size_t>(2 * k - 1)] = static_cast<int16_t>(drawnSeeds_[k].Y);
        }
    }
    lock.lock();
    built_[slot] = false;
    ++drawn_;
    unclaimed_.store(drawn_ - claimed_);
    if (idleWorkers_ > 0) {
        workReady_.notify_one();
    }
    if (BatchDrawn) {
        const int64_t b = drawn_ - 1;
        lock.unlock();
        BatchDrawn(b);
        lock.lock();
    }
}

void ThreadedBoardGenerator::BuildNextBatchHere(std::unique_lock<std::mutex>& lock) {
    const int64_t b = claimed_++;
    unclaimed_.store(drawn_ - claimed_);
    BuildBatch(b, *ownBuilder_, lock);
}

void ThreadedBoardGenerator::AwaitWorkers(std::unique_lock<std::mutex>& lock) {
    // Woken by a worker's progress, or after StopPoll to look at the stop.
    callerWaiting_ = true;
    progress_.wait_for(lock, StopPoll);
    callerWaiting_ = false;
}

// The accepted attempt is certain once its batch and all before it are built.
bool ThreadedBoardGenerator::Settled() const {
    return acceptedBatch_ != NoBatch && resolved_ > acceptedBatch_;
}

void ThreadedBoardGenerator::Work(std::stop_token stop) {
    auto builder = std::make_unique<Builder>();
    for (;;) {
        for (int spin = 0; spin < IdleSpins && unclaimed_.load() == 0 && !stop.stop_requested();
             ++spin) {
            std::this_thread::yield();
        }
        std::unique_lock lock(lock_);
        ++idleWorkers_;
        workReady_.wait(lock, stop, [this] { return searching_ && claimed_ < drawn_; });
        --idleWorkers_;
        if (stop.stop_requested()) {
            return;
        }
        ++busy_;
        const int64_t b = claimed_++;
        unclaimed_.store(drawn_ - claimed_);
        BuildBatch(b, *builder, lock);
        --busy_;
        Progress();
    }
}

// Wakes the calling thread if it waits for a batch to be built.
void ThreadedBoardGenerator::Progress() {
    if (callerWaiting_) {
        progress_.notify_one();
    }
}

void ThreadedBoardGenerator::BuildBatch(int64_t b, Builder& builder,
                                        std::unique_lock<std::mutex>& lock) {
    const int64_t ringSize = static_cast<int64_t>(ring_.size());
    const std::size_t slot = static_cast<std::size_t>(b % ringSize);
    int accepted = -1;
    if (b < firstAccepted_.load()) {
        const Batch& batch = ring_[slot];
        lock.unlock();
        SiteArray<TFieldPoint>& points = builder.board.Points;
        for (int a = 0; a < BatchSize; ++a) {
            // An earlier batch has won, or the search is over.
            if (abandon_.load(std::memory_order_relaxed) || b > firstAccepted_.load()) {
                break;
            }
            const auto& seeds = batch.seeds[static_cast<std::size_t>(a)];
            for (int k = 1; k <= CellCount; ++k) {
                points[k] = {static_cast<double>(seeds[static_cast<std::size_t>(2 * k - 2)]),
                             static_cast<double>(seeds[static_cast<std::size_t>(2 * k - 1)])};
            }
            AttemptsBuilt.fetch_add(1, std::memory_order_relaxed);
            if (BuildAttemptCells(points, builder.walk, builder.cells)) {
                CompleteBoard(builder.cells, builder.board);
                accepted = a;
                break;
            }
        }
        lock.lock();
    }
    if (accepted >= 0 && (acceptedBatch_ == NoBatch || b < acceptedBatch_)) {
        acceptedBatch_ = b;
        acceptedAttempt_ = accepted;
        firstAccepted_.store(b);
        *acceptedBoard_ = builder.board;
    }
    built_[slot] = true;
    while (resolved_ < drawn_ && built_[static_cast<std::size_t>(resolved_ % ringSize)]) {
        ++resolved_;
    }
}

}  // namespace zandvonk
