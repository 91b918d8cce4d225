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
#include "model/board.h"
#include "model/random_source.h"

namespace zandvonk {

// Threads the generator uses while a game waits for a board, the calling
// thread included (fewer when the machine has fewer cores).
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
class ThreadedBoardGenerator {
public:
    // threads: the calling thread plus threads - 1 workers, started at the
    // first hurried board and ended by the destructor.
    explicit ThreadedBoardGenerator(int threads);
    ~ThreadedBoardGenerator();
    ThreadedBoardGenerator(const ThreadedBoardGenerator&) = delete;
    ThreadedBoardGenerator& operator=(const ThreadedBoardGenerator&) = delete;

    // hurry is asked before every attempt on one thread; once it says yes,
    // the rest of the board is searched on all threads. A stop ends the
    // search at the next attempt or batch and returns false; WorkBoard is
    // then left as it was and no worker is still at work.
    bool GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop,
                       const std::function<bool()>& hurry);
    // Always hurried.
    bool GenerateBoard(SeededRandom& random, const std::atomic<bool>& stop);

    int Threads() const { return threads_; }

    // Attempts made by the last GenerateBoard call.
    int LastAttempts = 0;
    // For the tests: attempts whose cells the threads have built so far, and
    // a call on the calling thread after each batch it draws (while it is in
    // there the search cannot end).
    std::atomic<int64_t> AttemptsBuilt{0};
    std::function<void(int64_t batch)> BatchDrawn;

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

    bool Search(SeededRandom& random, const std::atomic<bool>& stop);
    int64_t RingSize() const;
    // Draws the next batch's seeds into its ring slot and publishes it.
    void DrawBatch(SeededRandom& ahead, std::unique_lock<std::mutex>& lock);
    // Ends the search and waits until no worker builds any more.
    void EndSearch(std::unique_lock<std::mutex>& lock);
    void StartWorkers();
    void Work(std::stop_token stop);
    // Builds batch b (claimed under the lock) and records the result.
    void BuildBatch(int64_t b, Builder& builder, std::unique_lock<std::mutex>& lock);
    bool Settled() const;
    void Progress();

    const int threads_;
    FastBoardGenerator single_;
    SeedGrid grid_;
    std::unique_ptr<Builder> ownBuilder_;

    // Shared with the workers. What guards what:
    //  - lock_ guards every counter and flag below that is not atomic. Batches
    //    are numbered from 0 in stream order: drawn_ of them are drawn (only
    //    the calling thread raises it), claimed_ handed out for building
    //    (whoever claims one raises it), and 0..resolved_ - 1 all built
    //    (raised by whoever finishes the batch at resolved_); built_ marks the
    //    built ones by ring slot. acceptedBatch_, acceptedAttempt_ and
    //    acceptedBoard_ hold the earliest accepted attempt found so far.
    //  - A ring slot's seeds (ring_, before_) are written by the calling
    //    thread outside the lock, before raising drawn_ publishes them, and
    //    read only by the thread that claimed the batch; the slot is drawn
    //    again only after resolved_ has passed it.
    //  - The atomics are copies for a look without the lock, never the
    //    decision itself: unclaimed_ (drawn_ - claimed_) lets an idle worker
    //    spin before it sleeps, firstAccepted_ (acceptedBatch_) and abandon_
    //    (the search is over) let a builder stop within its batch.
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
    std::atomic<bool> abandon_{false};
    std::unique_ptr<TMinefield> acceptedBoard_;
    std::vector<Batch> ring_;
    // The stream before each batch in the ring: the calling thread's alone.
    std::vector<SeededRandom> before_;
    SiteArray<TFieldPoint> drawnSeeds_;  // the calling thread's

    std::vector<std::jthread> workers_;  // last: they end before the rest goes
};

}  // namespace zandvonk
