#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "generator/board_ring.h"
#include "model/board.h"

namespace zandvonk {

// Builds one board and returns it, or nullptr when it gave up because stop
// was set. The board is the builder's own (its work board), read by the
// caller only until the next call.
using BuildBoard = std::function<const TMinefield*(const std::atomic<bool>& stop)>;

// TRekenThread ("calculation thread") follows the original design's unit
// name; new code uses ordinary names.
// The generator thread: keeps the ring's empty slots filled and sleeps while
// all are full. It starts running on construction; Stop() (or destruction)
// requests the end, wakes it and waits for it. An attempt running at the stop
// is dropped, so its slot stays empty.
class TRekenThread {
public:
    TRekenThread(BoardRing& ring, BuildBoard build);
    ~TRekenThread();
    TRekenThread(const TRekenThread&) = delete;
    TRekenThread& operator=(const TRekenThread&) = delete;

    void Stop();

private:
    void Execute();

    BoardRing& ring_;
    BuildBoard build_;
    std::jthread thread_;  // last, so it starts after everything above exists
};

// The production builder: the fast generator with a random source of its own,
// seeded with seed, so it never shares random state with the mine placement.
// It builds on one thread of the lowest priority, and on up to
// WaitingThreads threads at the caller's priority while hurry() says a game
// is waiting (asked by the caller every millisecond; never without one).
BuildBoard MakeBoardBuilder(uint32_t seed, std::function<bool()> hurry = {});

// The generator thread over ring with the production builder, hurried while a
// game waits in TakeBoard; refilling the ring otherwise never competes with
// the window or the player.
std::unique_ptr<TRekenThread> StartRekenThread(BoardRing& ring, uint32_t seed);

}  // namespace zandvonk
