/*
 * Passes boards between threads through slots whose Ready byte says who may touch the data.
 * Publish and Empty flip that byte and signal the condition variable on which both wait methods
 * sleep. Helpers ending in Locked expect the caller to hold the non-recursive lock.
 */
#include "generator/board_ring.h"

#include <cassert>

namespace zandvonk {

bool BoardRing::IsFull(int k) const {
    std::lock_guard guard(lock_);
    return slots_[k].Ready != 0;
}

bool BoardRing::AnyFull() const {
    std::lock_guard guard(lock_);
    return AnyFullLocked();
}

void BoardRing::Publish(int k, const TMinefield& board) {
    // The slot is empty, so TakeBoard does not read it: the data go in
    // without the lock, and Ready becomes 1 only once they are all there.
    static_cast<TBoard&>(slots_[k]) = static_cast<const TBoard&>(board);
    {
        std::lock_guard guard(lock_);
        assert(slots_[k].Ready == 0);
        slots_[k].Ready = 1;
    }
    changed_.notify_all();
}

void BoardRing::Empty(int k) {
    {
        std::lock_guard guard(lock_);
        slots_[k].Ready = 0;
    }
    changed_.notify_all();
}

void BoardRing::CopyFullSlots(SlotArray& out) const {
    // The lock is taken anew for each slot, so a slot published just after its test still comes
    // out empty.
    for (int k = 1; k <= SlotCount; ++k) {
        if (IsFull(k)) {
            out[k] = slots_[k];
        } else {
            out[k] = TMinefield{};
        }
    }
}

void BoardRing::RequestStop() {
    {
        std::lock_guard guard(lock_);
        // Set under the lock although atomic: otherwise it could fall between a waiter's test and
        // its sleep, and the signal would be lost.
        stop_.store(true, std::memory_order_release);
    }
    changed_.notify_all();
}

void BoardRing::SleepWhileAllFull() {
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return StopRequested() || !AllFullLocked(); });
}

void BoardRing::WaitForAnyFull(std::chrono::milliseconds timeout) {
    std::unique_lock guard(lock_);
    // The result is dropped, so a caller must test again what ended the wait.
    changed_.wait_for(guard, timeout, [this] { return StopRequested() || AnyFullLocked(); });
}

bool BoardRing::AllFullLocked() const {
    for (int k = 1; k <= SlotCount; ++k) {
        if (slots_[k].Ready == 0) {
            return false;
        }
    }
    return true;
}

bool BoardRing::AnyFullLocked() const {
    for (int k = 1; k <= SlotCount; ++k) {
        if (slots_[k].Ready != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace zandvonk
