// The exact mine odds on 10,000 positions met in random play on generated
// boards: each game opens its start cell, then every certainly safe cell
// while there is one, else a covered cell at random, until it hits a mine or
// wins. Every position is timed on its own (best of three runs, so a
// scheduler hiccup does not count) and reported as median, 99th percentile
// and largest; the plain loop gives the mean. A hint counts the odds once
// and then searches its proof, timed on the same positions.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/timings.h"
#include "game_state/mine_placement.h"
#include "game_state/opening.h"
#include "solver/mine_odds.h"
#include "solver/safe_proof.h"
#include "solver/solver.h"
#include "support/generated_boards.h"

namespace zandvonk {
namespace {

constexpr std::size_t PositionCount = 10000;

struct Position {
    NeighbourSets neighbours;
    VisiblePosition visible;
};

// One game of random play, its positions added to `positions`.
void PlayRandomly(GameState& game, const NeighbourSets& neighbours, std::mt19937& rng,
                  std::vector<Position>& positions) {
    SeededRandom mines(static_cast<uint32_t>(rng()));
    const int32_t start = PlaceMinesAroundStart(game, mines);
    const CellSet mined = CellsWhere(game.Mined);
    game.CellState.Fill(TCellState::csCovered);
    game.SafeLeft = CellCount - MineCount;
    OpenSafeCell(game, start);
    while (game.SafeLeft > 0 && positions.size() < PositionCount) {
        const VisiblePosition visible = ShownPosition(neighbours, OpenedCells(game), mined);
        positions.push_back({neighbours, visible});
        CellSet next = SolvePosition(neighbours, visible).Safe;
        if (next == 0) {
            std::vector<int32_t> covered;
            for (int32_t c = 1; c <= CellCount; ++c) {
                if (!HasCell(visible.Opened, c)) {
                    covered.push_back(c);
                }
            }
            const int32_t pick =
                covered[std::uniform_int_distribution<std::size_t>(0, covered.size() - 1)(rng)];
            if (game.Mined[pick]) {
                return;
            }
            next = CellBit(pick);
        }
        for (; next != 0; next &= next - 1) {
            if (game.CellState[LowestCell(next)] == TCellState::csCovered) {
                OpenSafeCell(game, LowestCell(next));
            }
        }
    }
}

const std::vector<Position>& RandomPlayPositions() {
    static const std::vector<Position> positions = [] {
        std::vector<Position> made;
        std::mt19937 rng(2029);
        const std::vector<TMinefield> boards = test_support::GeneratedBoards(1, 50);
        auto game = std::make_unique<GameState>();
        for (std::size_t b = 0; made.size() < PositionCount; b = (b + 1) % boards.size()) {
            game->GameBoard = boards[b];
            PlayRandomly(*game, MakeNeighbourSets(boards[b]), rng, made);
        }
        return made;
    }();
    return positions;
}

template <typename Work>
void TimeEachPosition(benchmark::State& state, Work work) {
    const std::vector<Position>& positions = RandomPlayPositions();
    std::vector<double> millis;
    for (auto _ : state) {
        millis.clear();
        for (const Position& p : positions) {
            double best = 1e99;
            for (int run = 0; run < 3; ++run) {
                best = std::min(best, MillisOf([&] { work(p); }));
            }
            millis.push_back(best);
        }
    }
    ReportTimes(state, millis);
    state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_MineOddsEachPosition(benchmark::State& state) {
    TimeEachPosition(state, [](const Position& p) {
        benchmark::DoNotOptimize(CountMineOdds(p.neighbours, p.visible));
    });
}
BENCHMARK(BM_MineOddsEachPosition)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HintEachPosition(benchmark::State& state) {
    TimeEachPosition(state, [](const Position& p) {
        benchmark::DoNotOptimize(FindSafeCell(p.neighbours, p.visible));
    });
}
BENCHMARK(BM_HintEachPosition)->Unit(benchmark::kMillisecond)->Iterations(1);

// The mean over the same positions, cycling through them.
void BM_MineOddsRandomPlay(benchmark::State& state) {
    const std::vector<Position>& positions = RandomPlayPositions();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountMineOdds(positions[i].neighbours, positions[i].visible));
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_MineOddsRandomPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandvonk
