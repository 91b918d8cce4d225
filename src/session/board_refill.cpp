#include "session/board_refill.h"

#include "generator/board_ring.h"
#include "generator/reken_thread.h"

namespace zandvonk {

BoardRefill::BoardRefill(Slots& slots, uint32_t seed)
    : slots_(slots),
      ring_(std::make_unique<BoardRing>(slots)),
      thread_(StartRekenThread(*ring_, seed)) {}

BoardRefill::~BoardRefill() = default;

void BoardRefill::Stop() {
    thread_.reset();
}

const BoardRefill::Slots& BoardRefill::SlotsToSave(std::unique_ptr<Slots>& scratch) const {
    if (!Running()) {
        return slots_;
    }
    scratch = std::make_unique<Slots>();
    ring_->CopyFullSlots(*scratch);
    return *scratch;
}

}  // namespace zandvonk
