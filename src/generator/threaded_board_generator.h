#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "generator/fast_board_generator.h"
#include "generator/idle_attempts.h"
#include "model/board.h"
#include "model/random_source.h"

namespace zandvonk {

// Threads the generator uses at most while a game waits for a board, the
// calling thread included (fewer where the process may use fewer cores).
inline constexpr int WaitingThreads = 4;

// The fast generator, on several threads when asked to hurry. Same boards,
// same attempts and the same random stream afterwards as
// BoardGenerator::GenerateBoard, on any number of threads.
//
// The seed draws stay on the calling thread, in stream order, a batch of
// attempts at a time, each batch with a copy of the stream before it; the
// worker threads (and the calling thread, when it is ahead) build the
// batches' cells. The first accepted attempt in stream order wins once every
// attempt before it is known to be rejected, and the stream is put back to
// just after that attempt by drawing its batch again from the copy.
//
// Unhurried, the attempts run one after another on a thread of the lowest
// scheduling class (IdleAttempts) while the calling thread watches, so a
// board built ahead of need takes only cores nobody else wants, and a hurry
// or a stop never waits for that thread to be given a core.
class ThreadedBoardGenerator {
public:
    // threads: the calling thread plus threads - 1 workers, started at the
    // first hurried board and ended by the destructor; never more than the
    // cores the process may use (UsableCores).
    explicit ThreadedBoardGenerator(int threads);
    ~ThreadedBoardGenerator();
    ThreadedBoardGenerator(const ThreadedBoardGenerator&) = delete;
    ThreadedBoardGenerator& operator=(const ThreadedBoardGenerator&) = delete;

    // hurry is asked on the calling thread, before the first attempt and
    // then every millisecond while the idle thread makes attempts; once it
    // says yes, the rest of the board is searched at the calling thread's
    // own priority, on all threads, from the last attempt the idle thread
    // finished. A stop ends the search at the next attempt, batch or
    // millisecond and returns false; WorkBoard is then left as it was and no
    // worker is still at work (an idle attempt under way is dropped).
    bool GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop,
                       const std::function<bool()>& hurry);
    // Always hurried.
    bool GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop);

    // Looked up at the first call (or the first board), not at construction,
    // which may be on a thread with better things to do.
    int Threads() const;

    // Attempts made by the last GenerateBoard call.
    int LastAttempts = 0;
    // For the tests: attempts whose cells the threads have built so far, and
    // a call on the calling thread after each batch it draws (while it is in
    // there the search cannot end).
    std::atomic<int64_t> AttemptsBuilt{0};
    std::function<void(int64_t batch)> BatchDrawn;
    // On the idle thread before every unhurried attempt, with the attempts
    // made before it; it must own what it touches.
    std::function<void(int made)> BeforeIdleAttempt;

    TMinefield WorkBoard;

private:
    static constexpr int BatchSize = 16;
    static constexpr int NoBatch = -1;

    // One thread's tools for building an attempt's cells.
    struct Builder {
        NearbyWalk walk;
        CellArray<CellOutline> cells;
        TMinefield board;
    };

    // A run of consecutive attempts: every attempt's seeds as whole numbers,
    // x and y in turn, small enough to travel between cores quickly.
    struct Batch {
        std::array<std::array<int16_t, 2 * CellCount>, BatchSize> seeds;
    };

    // Attempts on the calling thread until one is accepted or a stop comes.
    bool RunAttempts(SeededRandom& random, const std::atomic<bool>& stop);

    bool Search(SeededRandom& random, const std::atomic<bool>& stop);
    // Search's three steps, each with the lock held on entry and on return.
    void DrawNextBatch(SeededRandom& ahead, std::unique_lock<std::mutex>& lock);
    void BuildNextBatchHere(std::unique_lock<std::mutex>& lock);
    void AwaitWorkers(std::unique_lock<std::mutex>& lock);
    // True while the batch ring has room for a batch drawn ahead and no
    // accepted attempt is known yet.
    bool MayDrawAhead() const;
    void StartWorkers();
    void Work(std::stop_token stop);
    // Builds batch b (claimed under the lock) and records the result.
    void BuildBatch(int64_t b, Builder& builder, std::unique_lock<std::mutex>& lock);
    bool Settled() const;
    void Progress();

    // The expensive parts come into being when first needed: the idle
    // thread's generator on that thread, the search's builders with the
    // workers.
    const int requestedThreads_;
    mutable int threads_ = 0;  // 0 until Threads() has looked
    std::unique_ptr<FastBoardGenerator> single_;
    SeedGrid grid_;
    std::unique_ptr<Builder> ownBuilder_;

    // The search's shared state. Batches are numbered from 0 in stream order
    // and live in ring_ slot b % ring_.size(); the counters run
    // resolved_ <= drawn_ and claimed_ <= drawn_, and each says who may touch
    // which batch:
    //
    // - drawn_ (lock_): batches 0..drawn_ - 1 have their seeds in the ring.
    //   Raising it publishes a batch; the calling thread alone writes the
    //   seeds, outside the lock, into the slot of batch drawn_, which it may
    //   do only while drawn_ - resolved_ < ring size (that slot's last batch
    //   is then built and nobody reads it).
    // - claimed_ (lock_): batches 0..claimed_ - 1 are handed out, each to the
    //   one thread that took it by raising claimed_; that thread alone reads
    //   the batch's seeds, outside the lock, until it marks it in built_.
    // - resolved_ (lock_): batches 0..resolved_ - 1 are all built, so every
    //   attempt in them is known; it frees their ring slots for drawing and
    //   decides when an accepted attempt is the first (Settled).
    // - unclaimed_ (atomic): drawn_ - claimed_ as last set under the lock, a
    //   hint only, read without the lock by spinning idle workers to learn
    //   that there is work; whoever takes the work still claims it under
    //   lock_.
    // - firstAccepted_ (atomic): acceptedBatch_ as last set under the lock;
    //   builders read it without the lock between attempts to give up a
    //   batch later than an accepted one. acceptedBatch_, acceptedAttempt_
    //   and acceptedBoard_ themselves change only under lock_.
    std::mutex lock_;
    std::condition_variable_any workReady_;  // workers wait here
    std::condition_variable progress_;       // the calling thread waits here
    int idleWorkers_ = 0;
    bool callerWaiting_ = false;
    bool searching_ = false;
    int64_t drawn_ = 0;
    int64_t claimed_ = 0;
    std::atomic<int64_t> unclaimed_{0};
    int64_t resolved_ = 0;
    std::vector<bool> built_;
    int busy_ = 0;  // workers building a batch
    int64_t acceptedBatch_ = NoBatch;
    int acceptedAttempt_ = 0;  // within acceptedBatch_
    std::atomic<int64_t> firstAccepted_{INT64_MAX};
    std::atomic<bool> abandon_{false};  // the search is over: builders put their batch down
    std::unique_ptr<TMinefield> acceptedBoard_;
    std::vector<Batch> ring_;
    // The stream before each batch in the ring: the calling thread's alone.
    std::vector<SeededRandom> before_;
    SiteArray<TFieldPoint> drawnSeeds_;  // the calling thread's

    IdleAttempts idle_;                  // the unhurried attempts
    std::vector<std::jthread> workers_;  // last: they end before the rest goes
};

}  // namespace zandvonk
