/*
 * Hands a save the live slots once the refill has ended, before that a copy owned by scratch.
 */
#include "session/board_refill.h"

#include "generator/board_ring.h"

namespace zandvonk {

const BoardRefill::Slots& BoardRefill::SlotsToSave(std::unique_ptr<Slots>& scratch) const {
    if (!Running()) {
        return slots_;
    }
    scratch = std::make_unique<Slots>();
    ring_->CopyFullSlots(*scratch);
    return *scratch;
}

}  // namespace zandvonk
