/*
 * Times two pieces of work, one duration in milliseconds per piece: generating a board, and
 * starting a new game without guessing. The deal timing first builds a small pool of boards, then
 * hands them to a real Game through a BoardRing. One refill closure tops the ring up, both between
 * deals and from inside a deal through the view's event hook.
 */
#include "bench/deal_timing.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bench/silent_view.h"
#include "game/game.h"
#include "game/game_records.h"
#include "generator/board_ring.h"
#include "generator/fast_board_generator.h"
#include "model/random_source.h"
#include "model/store_record.h"

namespace zandvonk {

namespace {

template <typename Work>
double MillisOf(Work&& work) {
    // The steady clock never runs backwards, so a change of the system time cannot distort a
    // duration.
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

// No screen: what is timed is the game's own work, which both builds share.
class NoScreen final : public SilentView {
public:
    explicit NoScreen(std::function<void()> refill) : refill_(std::move(refill)) {}
    // A deal that gives a board up takes the next; the ring never runs dry.
    void ProcessPendingEvents() override { refill_(); }

private:
    // The callable may hold references, so whatever it captures must outlive this view.
    std::function<void()> refill_;
};

}  // namespace

std::vector<double> TimeBoards(uint32_t seed, int count) {
    // One stream runs through all the boards, so each board depends on those before it, and the
    // same seed repeats the series.
    SeededRandom random(seed);
    const std::atomic<bool> stop{false};
    auto generator = std::make_unique<FastBoardGenerator>();
    std::vector<double> millis;
    millis.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        millis.push_back(MillisOf([&] { generator->GenerateBoard(random, stop); }));
    }
    return millis;
}

std::vector<double> TimeDealsWithoutGuessing(uint32_t seed, int count) {
    // Boards enough for every deal and the ones it gives up, made first.
    SeededRandom boardRandom(seed);
    const std::atomic<bool> stop{false};
    auto generator = std::make_unique<FastBoardGenerator>();
    constexpr int BoardCount = 16;
    std::vector<TMinefield> boards;
    boards.reserve(BoardCount);
    for (int k = 0; k < BoardCount; ++k) {
        generator->GenerateBoard(boardRandom, stop);
        boards.push_back(generator->WorkBoard);
    }
    auto records = std::make_unique<GameRecords>();
    SetStoreDefaults(records->Store);
    ResetScores(records->Mode.Scores);
    BoardRing ring(records->Store.Slots);
    std::size_t next = 0;
    const auto refill = [&] {
        // Slots count from 1, and full ones keep their board. The pool is reused in turn: with 16
        // boards, next = 16 gives board 0 again.
        for (int k = 1; k <= SlotCount; ++k) {
            if (!ring.IsFull(k)) {
                ring.Publish(k, boards[next++ % boards.size()]);
            }
        }
    };
    NoScreen screen(refill);
    // The XOR with a nonzero constant always gives the mines a different seed from the boards.
    SeededRandom minesRandom(seed ^ 0x5A4E4456u);
    Game game(screen, ring, minesRandom, *records);
    game.SetPlayMode(PlayMode::WithoutGuessing);
    std::vector<double> millis;
    millis.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // This refill is outside the measured time; one that NewGame triggers through
        // ProcessPendingEvents is inside it.
        refill();
        millis.push_back(MillisOf([&] { game.NewGame(); }));
    }
    return millis;
}

}  // namespace zandvonk
