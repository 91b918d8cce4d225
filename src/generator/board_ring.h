#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "model/board.h"
#include "model/constants.h"
#include "model/range_array.h"

namespace zandvonk {

using SlotArray = RangeArray<TMinefield, 1, SlotCount>;

// The reserve of ready boards: the store's three slots, shared by the
// generator thread and the user-interface thread.
//
// One lock with one condition variable guards the Ready bytes, the
// generator's sleep and the stop request. A slot's data are written only
// while it is empty (by the generator) and read only while it is full (by
// TakeBoard), so the 40 KB copies run outside the lock; Ready changes under
// the lock, after the data are complete, and every change is signalled.
class BoardRing {
public:
    explicit BoardRing(SlotArray& storeSlots) : slots_(storeSlots) {}
    BoardRing(const BoardRing&) = delete;
    BoardRing& operator=(const BoardRing&) = delete;

    // Any non-zero Ready byte counts as full, as in the store file.
    bool IsFull(int k) const;
    bool AnyFull() const;

    // The slot itself; its data may be touched only under the rules above.
    TMinefield& Slot(int k) { return slots_[k]; }
    const TMinefield& Slot(int k) const { return slots_[k]; }

    // Generator: copies the board except Ready into empty slot k, then marks
    // it full and signals.
    void Publish(int k, const TMinefield& board);
    // TakeBoard: marks full slot k empty once its copy is done, and wakes the
    // generator.
    void Empty(int k);

    // A save while the generator runs, on the user-interface thread, which
    // alone empties slots, so a slot found full stays full while it is
    // copied: every full slot whole, every empty one as an empty slot with
    // zero data, for the generator may be writing it.
    void CopyFullSlots(SlotArray& out) const;

    // Shut-down: sets the stop request and wakes the generator.
    void RequestStop();
    bool StopRequested() const { return stop_.load(std::memory_order_acquire); }
    // The flag the board builder polls between attempts.
    const std::atomic<bool>& StopFlag() const { return stop_; }

    // Generator step 3: while all slots are full and no stop is requested,
    // sleep. The test and the sleep are one step under the lock, so a slot
    // emptied or a stop set just before cannot be missed.
    void SleepWhileAllFull();

    // TakeBoard, while it finds no full slot: a game is waiting for a board,
    // which is when the generator hurries. Nested waits (a new game started
    // during a wait) count each.
    void BeginWaiting() { waiting_.fetch_add(1, std::memory_order_relaxed); }
    void EndWaiting() { waiting_.fetch_sub(1, std::memory_order_relaxed); }
    bool GameWaiting() const { return waiting_.load(std::memory_order_relaxed) > 0; }

    // TakeBoard: waits at most timeout for any slot to be full or a stop
    // (returns at once when either already holds), so waiting for a board
    // does not spin a core.
    void WaitForAnyFull(std::chrono::milliseconds timeout);

private:
    bool AllFullLocked() const;
    bool AnyFullLocked() const;

    SlotArray& slots_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::atomic<bool> stop_{false};
    std::atomic<int> waiting_{0};
};

}  // namespace zandvonk
