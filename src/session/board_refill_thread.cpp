// The refill on the generator's own thread, which sleeps while the ring is
// full.
#include "generator/board_ring.h"
#include "generator/reken_thread.h"
#include "session/board_refill.h"

namespace zandvonk {

class BoardRefill::Filler {
public:
    Filler(BoardRing& ring, uint32_t seed) : thread_(StartRekenThread(ring, seed)) {}

private:
    std::unique_ptr<TRekenThread> thread_;
};

BoardRefill::BoardRefill(Slots& slots, uint32_t seed)
    : slots_(slots),
      ring_(std::make_unique<BoardRing>(slots)),
      filler_(std::make_unique<Filler>(*ring_, seed)) {}

BoardRefill::~BoardRefill() = default;

void BoardRefill::Stop() {
    filler_.reset();
}

bool BoardRefill::FillOneSlot() {
    return false;
}

}  // namespace zandvonk
