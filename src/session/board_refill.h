#pragma once

#include <cstdint>
#include <memory>

#include "model/board.h"
#include "model/range_array.h"

namespace zandvonk {

class BoardRing;

// The ring of boards over the store's slots and what keeps it filled: the
// one owner of the generator's thread. A build that runs without threads
// (the browser's) links another Filler (board_refill_*.cpp), which builds
// a board whenever its shell has an idle moment.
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
    bool Running() const { return filler_ != nullptr; }
    // One board into an empty slot now, for a shell that fills the ring in
    // its idle moments; false when every slot was full, the refill has
    // stopped or it runs on a thread of its own.
    bool FillOneSlot();
    // The slots as a save may write them: while the refill runs, the full
    // ones only, each empty one as empty with zero data (the refill may be
    // filling it), in scratch; once stopped, the slots as they are.
    const Slots& SlotsToSave(std::unique_ptr<Slots>& scratch) const;

private:
    Slots& slots_;
    std::unique_ptr<BoardRing> ring_;
    class Filler;
    std::unique_ptr<Filler> filler_;
};

}  // namespace zandvonk
