// Board generation, the straightforward construction beside the fast one.
//
// A board case times BoardsPerRun boards in a row from one random stream, so
// every case times the same boards (their attempt counts vary from a handful
// to thousands, so a short run says little); "attempts" is the mean number
// of attempts per board and "per_attempt" the time of one attempt. The
// attempt cases time single attempts as GenerateBoard runs them: the seeds,
// then the cells up to the first short edge ("cells" built on average).
#include <atomic>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "generator/board_generator.h"
#include "generator/fast_board_generator.h"
#include "generator/slot_check.h"
#include "generator/threaded_board_generator.h"

namespace zandvonk {
namespace {

constexpr int BoardsPerRun = 300;
constexpr uint32_t StreamSeed = 2007;

void ReportBoards(benchmark::State& state, double attempts) {
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
    state.counters["per_attempt"] =
        benchmark::Counter(attempts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <typename Generator>
void RunBoards(benchmark::State& state, Generator& generator) {
    SeededRandom random(StreamSeed);
    const std::atomic<bool> stop{false};
    double attempts = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator.GenerateBoard(random, stop));
        attempts += generator.LastAttempts;
    }
    ReportBoards(state, attempts);
}

void BM_GenerateBoard_Reference(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    RunBoards(state, *generator);
}
BENCHMARK(BM_GenerateBoard_Reference)->Iterations(BoardsPerRun)->Unit(benchmark::kMillisecond);

void BM_GenerateBoard_Fast(benchmark::State& state) {
    auto generator = std::make_unique<FastBoardGenerator>();
    RunBoards(state, *generator);
}
BENCHMARK(BM_GenerateBoard_Fast)->Iterations(BoardsPerRun)->Unit(benchmark::kMillisecond);

// The waiting path: hurried from the first attempt, on state.range(0)
// threads (the calling thread included); wall-clock time.
void BM_GenerateBoard_Threaded(benchmark::State& state) {
    auto generator = std::make_unique<ThreadedBoardGenerator>(static_cast<int>(state.range(0)));
    RunBoards(state, *generator);
    state.counters["threads"] = generator->Threads();
}
BENCHMARK(BM_GenerateBoard_Threaded)
    ->ArgName("threads")
    ->DenseRange(1, 6)
    ->Iterations(BoardsPerRun)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// One attempt's seeds and cells, the way GenerateBoard builds them; with
// giveUp, the attempt ends at the first cell that brings the shortest edge
// to 6.0 or below. Returns the number of cells built.
int RunAttempt(BoardGenerator& generator, RandomSource& random, bool giveUp) {
    generator.PlaceSeeds(random);
    const BoardGenerator::AttemptCells cells = generator.BuildCells(giveUp);
    benchmark::DoNotOptimize(cells.ShortestEdge);
    return cells.CellsBuilt;
}

// One attempt with all 42 cells built, as if no edge were too short: the
// upper bound of an attempt's cost.
void BM_AttemptAllCells_Reference(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(StreamSeed);
    for (auto _ : state) {
        RunAttempt(*generator, random, false);
    }
}
BENCHMARK(BM_AttemptAllCells_Reference)->Unit(benchmark::kMicrosecond);

void BM_AttemptAllCells_Fast(benchmark::State& state) {
    auto grid = std::make_unique<SeedGrid>();
    auto walk = std::make_unique<NearbyWalk>();
    auto cells = std::make_unique<CellArray<CellOutline>>();
    SiteArray<TFieldPoint> points;
    SeededRandom random(StreamSeed);
    for (auto _ : state) {
        grid->PlaceSeeds(random, points);
        walk->SetSeeds(points);
        for (int c = 1; c <= CellCount; ++c) {
            walk->BuildCell(c, (*cells)[c]);
        }
        benchmark::DoNotOptimize((*cells)[CellCount].Shortest);
    }
}
BENCHMARK(BM_AttemptAllCells_Fast)->Unit(benchmark::kMicrosecond);

// One attempt as GenerateBoard runs it, given up at the first short edge.
void BM_Attempt_Reference(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(StreamSeed);
    double cells = 0;
    for (auto _ : state) {
        cells += RunAttempt(*generator, random, true);
    }
    state.counters["cells"] = benchmark::Counter(cells, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Attempt_Reference)->Unit(benchmark::kMicrosecond);

void BM_Attempt_Fast(benchmark::State& state) {
    auto generator = std::make_unique<FastBoardGenerator>();
    SeededRandom random(StreamSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator->TryAttempt(random));
    }
}
BENCHMARK(BM_Attempt_Fast)->Unit(benchmark::kMicrosecond);

// The walk alone: an attempt's cells up to the first short edge, over seeds
// drawn beforehand (the attempts of BM_Attempt_Fast, in turn), so the seed
// draw's share is left out.
void BM_Walk_Fast(benchmark::State& state) {
    constexpr std::size_t SeedSets = 4096;
    auto grid = std::make_unique<SeedGrid>();
    auto walk = std::make_unique<NearbyWalk>();
    auto cells = std::make_unique<CellArray<CellOutline>>();
    std::vector<SiteArray<TFieldPoint>> seeds(SeedSets);
    SeededRandom random(StreamSeed);
    for (SiteArray<TFieldPoint>& points : seeds) {
        grid->PlaceSeeds(random, points);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildAttemptCells(seeds[next], *walk, *cells));
        next = (next + 1) % SeedSets;
    }
}
BENCHMARK(BM_Walk_Fast)->Unit(benchmark::kMicrosecond);

void BM_PlaceSeeds_Reference(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(StreamSeed);
    for (auto _ : state) {
        generator->PlaceSeeds(random);
        benchmark::DoNotOptimize(generator->WorkBoard.Points);
    }
}
BENCHMARK(BM_PlaceSeeds_Reference)->Unit(benchmark::kMicrosecond);

void BM_PlaceSeeds_Fast(benchmark::State& state) {
    auto grid = std::make_unique<SeedGrid>();
    SiteArray<TFieldPoint> points;
    SeededRandom random(StreamSeed);
    for (auto _ : state) {
        grid->PlaceSeeds(random, points);
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_PlaceSeeds_Fast)->Unit(benchmark::kMicrosecond);

// The start-up's check of one ready slot against its seeds.
void BM_CheckSlot(benchmark::State& state) {
    auto generator = std::make_unique<FastBoardGenerator>();
    SeededRandom random(StreamSeed);
    const std::atomic<bool> stop{false};
    generator->GenerateBoard(random, stop);
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsBuiltFromItsSeeds(generator->WorkBoard));
    }
}
BENCHMARK(BM_CheckSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandvonk
