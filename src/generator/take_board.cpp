#include "generator/take_board.h"

#include <chrono>

namespace zandvonk {

namespace {

// Between rounds over the three slots the wait sleeps on the generator's
// signal, short enough that window events are still handled every few ms.
constexpr std::chrono::milliseconds RoundWait{5};

}  // namespace

bool TakeBoard(BoardRing& ring, const std::function<void()>& processPendingEvents,
               TBoard& GameBoard) {
    // 1. Start at the first slot.
    int k = 1;
    int examined = 0;
    // 2. Stop at the first full slot.
    while (!ring.IsFull(k)) {
        // 3. Let the window breathe, then look at the next slot.
        processPendingEvents();
        k = k % SlotCount + 1;
        if (++examined % SlotCount == 0) {
            if (ring.StopRequested() && !ring.AnyFull()) {
                return false;
            }
            ring.WaitForAnyFull(RoundWait);
        }
    }
    // 4. Copy the board of the slot found full, with nothing in between.
    GameBoard = static_cast<const TBoard&>(ring.Slot(k));
    // 5, 6. Empty it and wake the generator.
    ring.Empty(k);
    return true;
}

}  // namespace zandvonk
