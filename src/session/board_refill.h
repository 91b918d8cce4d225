#pragma once

#include <cstdint>
#include <memory>

#include "model/board.h"
#include "model/range_array.h"

namespace zandvonk {

class BoardRing;
class TRekenThread;

// The ring of boards over the store's slots and what keeps it filled: the
// one owner of the generator's thread. A shell that runs without threads
// swaps this class alone.
class BoardRefill {
public:
    using Slots = RangeArray<TMinefield, 1, SlotCount>;

    // The ring over slots (the store's, filled in place; a loaded board
    // counts as ready), its refill running at once with its own seed.
    BoardRefill(Slots& slots, uint32_t seed);
    // Stops, if not stopped yet.
    ~BoardRefill();
    BoardRefill(const BoardRefill&) = delete;
    BoardRefill& operator=(const BoardRefill&) = delete;

    BoardRing& Ring() { return *ring_; }
    const BoardRing& Ring() const { return *ring_; }
    // Ends the refill and waits for it; no slot is half written afterwards.
    void Stop();
    bool Running() const { return thread_ != nullptr; }
    // The slots as a save may write them: while the refill runs, the full
    // ones only, each empty one as empty with zero data (the refill may be
    // filling it), in scratch; once stopped, the slots as they are.
    const Slots& SlotsToSave(std::unique_ptr<Slots>& scratch) const;

private:
    Slots& slots_;
    std::unique_ptr<BoardRing> ring_;
    std::unique_ptr<TRekenThread> thread_;
};

}  // namespace zandvonk
