// Board generation: a whole accepted board, one attempt, and the seed draw.
#include <atomic>
#include <memory>

#include <benchmark/benchmark.h>

#include "generator/board_generator.h"

namespace zandvonk {
namespace {

// Time per accepted board; "attempts" is the mean number of attempts per board.
void BM_GenerateBoard(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(2007);
    const std::atomic<bool> stop{false};
    double attempts = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generator->GenerateBoard(random, stop));
        attempts += generator->LastAttempts;
    }
    state.counters["attempts"] = benchmark::Counter(attempts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GenerateBoard)->Unit(benchmark::kMillisecond);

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
void BM_AttemptAllCells(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(2007);
    for (auto _ : state) {
        RunAttempt(*generator, random, false);
    }
}
BENCHMARK(BM_AttemptAllCells)->Unit(benchmark::kMicrosecond);

// One attempt as GenerateBoard runs it, given up at the first short edge;
// "cells" is the mean number of cells built before that.
void BM_AttemptAbandoned(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(2007);
    double cells = 0;
    for (auto _ : state) {
        cells += RunAttempt(*generator, random, true);
    }
    state.counters["cells"] = benchmark::Counter(cells, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AttemptAbandoned)->Unit(benchmark::kMicrosecond);

void BM_PlaceSeeds(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(2007);
    for (auto _ : state) {
        generator->PlaceSeeds(random);
        benchmark::DoNotOptimize(generator->WorkBoard.Points);
    }
}
BENCHMARK(BM_PlaceSeeds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandvonk
