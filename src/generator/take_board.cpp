#include "generator/take_board.h"

#include <chrono>
#include <optional>

namespace zandvonk {

namespace {

// Between rounds over the three slots the wait sleeps on the generator's
// signal, short enough that window events are still handled every few ms.
constexpr std::chrono::milliseconds RoundWait{5};

// A game waiting on the ring, for as long as the mark lives.
class WaitingMark {
public:
    explicit WaitingMark(BoardRing& ring) : ring_(ring) { ring_.BeginWaiting(); }
    ~WaitingMark() { ring_.EndWaiting(); }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;

private:
    BoardRing& ring_;
};

}  // namespace

bool TakeBoard(BoardRing& ring, const std::function<void()>& processPendingEvents,
               TBoard& GameBoard) {
    // 1. Start at the first slot.
    int k = 1;
    int examined = 0;
    // From the moment no slot is full until one is taken, the generator
    // knows that a game waits. An empty slot before a full one is no wait.
    std::optional<WaitingMark> waiting;
    // 2. Stop at the first full slot.
    while (!ring.IsFull(k)) {
        if (!waiting && !ring.AnyFull()) {
            waiting.emplace(ring);
        }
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
