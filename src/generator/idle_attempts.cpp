#include "generator/idle_attempts.h"

#include <chrono>
#include <thread>

#include "generator/fast_board_generator.h"

namespace zandvonk {

namespace {

// How often the calling thread looks at the outcome, the hurry and the stop:
// what a waiting game or a stop may lose, and a wake-up cheap enough at this
// rate while a board is built ahead of need.
constexpr std::chrono::milliseconds StopPoll{1};

}  // namespace

// One board's attempts, shared by the two threads. The idle thread alone
// touches random and board until it sets done; the calling thread reads them
// only after it has seen done.
struct IdleAttempts::Job {
    explicit Job(const SeededRandom& from) : random(from) {}
    SeededRandom random;
    TMinefield board;
    std::atomic<int> rejected{0};        // attempts finished and rejected
    std::atomic<bool> done{false};       // accepted, and board, random are final
    std::atomic<bool> abandoned{false};  // the calling thread has taken over
};

struct IdleAttempts::Tools {
    std::unique_ptr<FastBoardGenerator> generator;
};

IdleAttempts::End IdleAttempts::Run(SeededRandom& random, const std::atomic<bool>& stop,
                                    const std::function<bool()>& hurry, int& attempts,
                                    TMinefield& board) {
    const auto job = std::make_shared<Job>(random);
    Post(job);
    End end = End::Hurried;
    for (;;) {
        std::this_thread::sleep_for(StopPoll);
        if (stop.load()) {
            end = End::Stopped;
            break;
        }
        if (job->done.load(std::memory_order_acquire)) {
            random = job->random;
            board = job->board;
            attempts = job->rejected.load(std::memory_order_relaxed) + 1;
            return End::Accepted;
        }
        if (hurry()) {
            break;
        }
    }
    job->abandoned.store(true, std::memory_order_relaxed);
    attempts = job->rejected.load(std::memory_order_relaxed);
    Replay(random, attempts);
    return end;
}

void IdleAttempts::Post(const std::shared_ptr<Job>& job) {
    if (!tools_) {
        tools_ = std::make_shared<Tools>();
    }
    worker_.Post([job, tools = tools_, before = BeforeAttempt] {
        if (!tools->generator) {
            tools->generator = std::make_unique<FastBoardGenerator>();
        }
        FastBoardGenerator& generator = *tools->generator;
        for (int made = 0; !job->abandoned.load(std::memory_order_relaxed); ++made) {
            if (before) {
                before(made);
            }
            if (generator.TryAttempt(job->random)) {
                generator.CompleteBoard();
                job->board = generator.WorkBoard;
                job->done.store(true, std::memory_order_release);
                return;
            }
            job->rejected.store(made + 1, std::memory_order_relaxed);
        }
    });
}

// An attempt draws its seeds first and nothing after them, so its seeds
// alone move the stream on as the attempt did.
void IdleAttempts::Replay(SeededRandom& random, int attempts) {
    for (int a = 0; a < attempts; ++a) {
        replay_.PlaceSeeds(random, replaySeeds_);
    }
}

}  // namespace zandvonk
