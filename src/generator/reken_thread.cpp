#include "generator/reken_thread.h"

#include <utility>

#include "generator/threaded_board_generator.h"
#include "model/random_source.h"

namespace zandvonk {

TRekenThread::TRekenThread(BoardRing& ring, BuildBoard build)
    : ring_(ring), build_(std::move(build)), thread_([this] { Execute(); }) {}

TRekenThread::~TRekenThread() {
    Stop();
}

void TRekenThread::Stop() {
    ring_.RequestStop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TRekenThread::Execute() {
    // 1. Start at the first slot.
    int cursor = 1;
    for (;;) {
        // 2. Pass a full slot; build a board for an empty one. The cursor stays
        // on a slot just filled, so the next pass finds it full and moves on.
        if (ring_.IsFull(cursor)) {
            cursor = cursor % SlotCount + 1;
        } else if (const TMinefield* built = build_(ring_.StopFlag())) {
            ring_.Publish(cursor, *built);
        }
        // 3. Sleep while the ring is full and nobody asked us to stop.
        ring_.SleepWhileAllFull();
        // 4. End on a stop request.
        if (ring_.StopRequested()) {
            return;
        }
    }
}

namespace {

struct ProductionBuilder {
    ProductionBuilder(uint32_t seed, std::function<bool()> wanted)
        : random(seed), hurry(wanted ? std::move(wanted) : [] { return false; }) {}
    ThreadedBoardGenerator generator{WaitingThreads};
    SeededRandom random;
    std::function<bool()> hurry;
};

}  // namespace

BuildBoard MakeBoardBuilder(uint32_t seed, std::function<bool()> hurry) {
    // Shared so the std::function stays copyable; only the generator thread
    // ever calls it.
    auto builder = std::make_shared<ProductionBuilder>(seed, std::move(hurry));
    return [builder](const std::atomic<bool>& stop) -> const TMinefield* {
        if (!builder->generator.GenerateBoard(builder->random, stop, builder->hurry)) {
            return nullptr;
        }
        return &builder->generator.WorkBoard;
    };
}

std::unique_ptr<TRekenThread> StartRekenThread(BoardRing& ring, uint32_t seed) {
    return std::make_unique<TRekenThread>(
        ring, MakeBoardBuilder(seed, [&ring] { return ring.GameWaiting(); }));
}

}  // namespace zandvonk
