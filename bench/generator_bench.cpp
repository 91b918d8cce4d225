// Board generation: a whole accepted board, one attempt, and the seed draw.
#include <atomic>
#include <memory>

#include <benchmark/benchmark.h>

#include "generator/board_generator.h"
#include "generator/generator_limits.h"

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

// One attempt with all 42 cells built, as if no edge were too short: the
// upper bound of an attempt's cost.
void BM_AttemptAllCells(benchmark::State& state) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(2007);
    for (auto _ : state) {
        generator->PlaceSeeds(random);
        for (int i = FirstSite; i <= LastSite; ++i) {
            generator->WorkBoard.Adjacent[i].Fill(0);
        }
        double shortest = Infinity;
        for (int c = 1; c <= CellCount; ++c) {
            generator->SortNeighbours(c);
            double e = Infinity;
            generator->BuildCell(c, e);
            shortest = e < shortest ? e : shortest;
        }
        benchmark::DoNotOptimize(shortest);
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
        generator->PlaceSeeds(random);
        for (int i = FirstSite; i <= LastSite; ++i) {
            generator->WorkBoard.Adjacent[i].Fill(0);
        }
        double shortest = Infinity;
        for (int c = 1; c <= CellCount; ++c) {
            generator->SortNeighbours(c);
            double e = Infinity;
            generator->BuildCell(c, e);
            shortest = e < shortest ? e : shortest;
            cells += 1;
            if (shortest <= MinEdgeLength) {
                break;
            }
        }
        benchmark::DoNotOptimize(shortest);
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
