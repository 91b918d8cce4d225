// The refill in a build without threads: one board at a time, built when
// the shell has an idle moment, with a random source of its own so that it
// never shares random state with the mine placement.
#include <atomic>

#include "generator/board_ring.h"
#include "generator/fast_board_generator.h"
#include "model/random_source.h"
#include "session/board_refill.h"

namespace zandvonk {

class BoardRefill::Filler {
public:
    explicit Filler(uint32_t seed) : random_(seed) {}

    bool FillOneSlot(BoardRing& ring) {
        for (int k = 1; k <= SlotCount; ++k) {
            if (!ring.IsFull(k)) {
                const std::atomic<bool> never{false};
                generator_.GenerateBoard(random_, never);
                ring.Publish(k, generator_.WorkBoard);
                return true;
            }
        }
        return false;
    }

private:
    SeededRandom random_;
    FastBoardGenerator generator_;
};

BoardRefill::BoardRefill(Slots& slots, uint32_t seed)
    : slots_(slots),
      ring_(std::make_unique<BoardRing>(slots)),
      filler_(std::make_unique<Filler>(seed)) {}

BoardRefill::~BoardRefill() = default;

// As the thread's end does, so that no game waits for a board any more.
void BoardRefill::Stop() {
    ring_->RequestStop();
    filler_.reset();
}

bool BoardRefill::FillOneSlot() {
    return filler_ && filler_->FillOneSlot(*ring_);
}

}  // namespace zandvonk
