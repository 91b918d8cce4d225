// The solver on positions of generated boards, and the check and the search
// a new game without guessing runs. "Played" positions are those a player
// meets who opens, from the game's start cell, every certainly safe cell
// round after round (and, when none is left, a random safe one, as if he had
// guessed right). "Scattered" positions have random safe cells opened
// anywhere, with loose counts all over the board: the hard cases. Each
// family is timed whole and on its slowest positions, picked once at start.
// Mines, start cell and openings are the game's own (PlaceMinesAroundStart,
// OpenSafeCell).
// "Hostile" positions stand for damaged store files: adjacencies no board
// has, where the enumeration meets its bound on work; their slowest show the
// longest a single call can take.
#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/timings.h"
#include "game_state/mine_placement.h"
#include "game_state/opening.h"
#include "solver/placement_search.h"
#include "solver/solver.h"
#include "solver/without_guessing.h"
#include "support/generated_boards.h"
#include "support/tangled_position.h"

namespace zandvonk {
namespace {

constexpr uint32_t BoardCount = 8;
// The search is timed over more boards: how often a placement passes
// depends on the board, above all on its corner.
constexpr uint32_t SearchBoardCount = 64;

struct BenchBoard {
    std::unique_ptr<GameState> game;  // the board; mines and cells are scratch
    NeighbourSets neighbours;
};

std::vector<BenchBoard> BuildBoards(uint32_t count) {
    std::vector<BenchBoard> built;
    for (const TMinefield& board : test_support::GeneratedBoards(1, count)) {
        auto game = std::make_unique<GameState>();
        game->GameBoard = board;
        built.push_back({std::move(game), MakeNeighbourSets(board)});
    }
    return built;
}

const std::vector<BenchBoard>& Boards() {
    static const std::vector<BenchBoard> boards = BuildBoards(BoardCount);
    return boards;
}

const std::vector<BenchBoard>& SearchBoards() {
    static const std::vector<BenchBoard> boards = BuildBoards(SearchBoardCount);
    return boards;
}

struct Position {
    const NeighbourSets* neighbours;
    VisiblePosition visible;
};

// A game played from its start cell by certainly safe cells; where none is
// left, a player who knows the mines opens a random safe cell.
void PlayWithGuesses(const BenchBoard& board, std::mt19937& rng, std::vector<Position>& positions) {
    SeededRandom mines(static_cast<uint32_t>(rng()));
    GameState& game = *board.game;
    const int32_t start = PlaceMinesAroundStart(game, mines);
    const CellSet mined = CellsWhere(game.Mined);
    game.CellState.Fill(TCellState::csCovered);
    game.SafeLeft = CellCount - MineCount;
    OpenSafeCell(game, start);
    while (game.SafeLeft > 0) {
        const VisiblePosition visible = ShownPosition(board.neighbours, OpenedCells(game), mined);
        positions.push_back({&board.neighbours, visible});
        CellSet next = SolvePosition(board.neighbours, visible).Safe;
        if (next == 0) {
            std::vector<int32_t> cells;
            for (int32_t c = 1; c <= CellCount; ++c) {
                if (!game.Mined[c] && game.CellState[c] == TCellState::csCovered) {
                    cells.push_back(c);
                }
            }
            next = CellBit(
                cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)]);
        }
        for (; next != 0; next &= next - 1) {
            if (game.CellState[LowestCell(next)] == TCellState::csCovered) {
                OpenSafeCell(game, LowestCell(next));
            }
        }
    }
}

std::vector<Position> PlayedPositions() {
    std::vector<Position> positions;
    std::mt19937 rng(2007);
    for (const BenchBoard& board : Boards()) {
        for (int game = 0; game < 200; ++game) {
            PlayWithGuesses(board, rng, positions);
        }
    }
    return positions;
}

// Ten mines on distinct cells, anywhere.
CellSet RandomMines(std::mt19937& rng) {
    CellSet mines = 0;
    std::uniform_int_distribution<int32_t> cell(1, CellCount);
    while (CellsIn(mines) < MineCount) {
        mines |= CellBit(cell(rng));
    }
    return mines;
}

std::vector<Position> ScatteredPositions() {
    std::vector<Position> positions;
    std::mt19937 rng(2008);
    for (const BenchBoard& board : Boards()) {
        for (int p = 0; p < 5000; ++p) {
            const CellSet mines = RandomMines(rng);
            // Mostly few opened cells: their counts are the loosest.
            const double share = std::uniform_real_distribution<double>(0, 1)(rng);
            std::bernoulli_distribution opens(0.7 * share * share);
            CellSet opened = 0;
            for (int32_t c = 1; c <= CellCount; ++c) {
                opened |= !HasCell(mines, c) && opens(rng) ? CellBit(c) : 0;
            }
            positions.push_back(
                {&board.neighbours, ShownPosition(board.neighbours, opened, mines)});
        }
    }
    return positions;
}

// The `count` positions that take longest, each timed at its best of three.
std::vector<Position> Slowest(std::vector<Position> positions, std::size_t count) {
    std::vector<std::pair<double, std::size_t>> timed;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        double best = 1e99;
        for (int run = 0; run < 3; ++run) {
            const auto begin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(SolvePosition(*positions[i].neighbours, positions[i].visible));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
            best = std::min(best, took.count());
        }
        timed.push_back({best, i});
    }
    std::sort(timed.begin(), timed.end(), std::greater<>());
    std::vector<Position> slowest;
    for (std::size_t k = 0; k < count && k < timed.size(); ++k) {
        slowest.push_back(positions[timed[k].second]);
    }
    return slowest;
}

// Time per position, cycling through the list.
void RunPositions(benchmark::State& state, const std::vector<Position>& positions) {
    std::size_t i = 0;
    double covered = 0;
    for (auto _ : state) {
        const Position& p = positions[i];
        benchmark::DoNotOptimize(SolvePosition(*p.neighbours, p.visible));
        covered += CellCount - CellsIn(p.visible.Opened);
        i = i + 1 == positions.size() ? 0 : i + 1;
    }
    state.counters["covered"] = benchmark::Counter(covered, benchmark::Counter::kAvgIterations);
    state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_SolvePlayed(benchmark::State& state) {
    static const std::vector<Position> positions = PlayedPositions();
    RunPositions(state, positions);
}
BENCHMARK(BM_SolvePlayed)->Unit(benchmark::kMicrosecond);

void BM_SolvePlayedSlowest(benchmark::State& state) {
    static const std::vector<Position> positions = Slowest(PlayedPositions(), 20);
    RunPositions(state, positions);
}
BENCHMARK(BM_SolvePlayedSlowest)->Unit(benchmark::kMicrosecond);

void BM_SolveScattered(benchmark::State& state) {
    static const std::vector<Position> positions = ScatteredPositions();
    RunPositions(state, positions);
}
BENCHMARK(BM_SolveScattered)->Unit(benchmark::kMicrosecond);

void BM_SolveScatteredSlowest(benchmark::State& state) {
    static const std::vector<Position> positions = Slowest(ScatteredPositions(), 20);
    RunPositions(state, positions);
}
BENCHMARK(BM_SolveScatteredSlowest)->Unit(benchmark::kMicrosecond);

// A position no board has, whose enumeration meets the bound on work.
// "work" is the steps it did.
void BM_SolveBeyondTheBound(benchmark::State& state) {
    const test_support::TangledPosition tangled = test_support::MakeTangledPosition();
    int32_t work = 0;
    for (auto _ : state) {
        const SolveResult result = SolvePosition(tangled.neighbours, tangled.position);
        work = result.SearchWork;
        benchmark::DoNotOptimize(result);
    }
    state.counters["work"] = work;
}
BENCHMARK(BM_SolveBeyondTheBound)->Unit(benchmark::kMillisecond);

// Adjacencies of any density, as a damaged or hostile store file could
// hold, with 4 to 31 opened cells showing the counts of ten random mines:
// about a third meet the bound, and their steps cost more than the tangled
// position's, so the slowest of them is the longest a call takes.
// "bounded" is the share of the 3,000 positions that met the bound.
std::vector<Position> HostilePositions(double& boundedShare) {
    static std::vector<NeighbourSets> adjacencies(3000);
    std::vector<Position> positions;
    std::mt19937 rng(2009);
    int bounded = 0;
    for (NeighbourSets& neighbours : adjacencies) {
        neighbours.Fill(0);
        std::bernoulli_distribution linked(std::uniform_real_distribution<double>(0.2, 0.95)(rng));
        for (int32_t i = 1; i <= CellCount; ++i) {
            for (int32_t j = i + 1; j <= CellCount; ++j) {
                if (linked(rng)) {
                    neighbours[i] |= CellBit(j);
                    neighbours[j] |= CellBit(i);
                }
            }
        }
        const CellSet mines = RandomMines(rng);
        const int32_t openedCount = std::uniform_int_distribution<int32_t>(4, 31)(rng);
        std::uniform_int_distribution<int32_t> cell(1, CellCount);
        CellSet opened = 0;
        while (CellsIn(opened) < openedCount) {
            const int32_t c = cell(rng);
            opened |= HasCell(mines, c) ? 0 : CellBit(c);
        }
        positions.push_back({&neighbours, ShownPosition(neighbours, opened, mines)});
        bounded += SolvePosition(neighbours, positions.back().visible).Bounded ? 1 : 0;
    }
    boundedShare = bounded / static_cast<double>(positions.size());
    return positions;
}

void BM_SolveHostileSlowest(benchmark::State& state) {
    static double boundedShare = 0;
    static const std::vector<Position> positions = Slowest(HostilePositions(boundedShare), 20);
    RunPositions(state, positions);
    state.counters["bounded"] = boundedShare;
}
BENCHMARK(BM_SolveHostileSlowest)->Unit(benchmark::kMillisecond);

// One placement checked the way a new game without guessing checks it
// (PlayByReasoning): "won" is the share of placements won so, "rounds" the
// mean number of rounds of certainly safe cells per placement, "max_us" the
// slowest placement with its check.
void BM_PlayByReasoning(benchmark::State& state) {
    SeededRandom mines(2009);
    std::size_t board = 0;
    double won = 0;
    double rounds = 0;
    double slowest = 0;
    for (auto _ : state) {
        const BenchBoard& b = Boards()[board];
        board = board + 1 == Boards().size() ? 0 : board + 1;
        const auto begin = std::chrono::steady_clock::now();
        const int32_t start = PlaceMinesAroundStart(*b.game, mines);
        const ReasonedPlay play = PlayByReasoning(*b.game, b.neighbours, start);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - begin;
        slowest = std::max(slowest, took.count());
        won += play.Won ? 1 : 0;
        rounds += play.Rounds;
    }
    state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
    state.counters["max_us"] = slowest;
}
BENCHMARK(BM_PlayByReasoning)->Unit(benchmark::kMicrosecond);

// From a board to an accepted placement, as a new game without guessing
// searches: placements from the game's random source until one passes, and
// after PlacementsPerBoard failures the next board. Each search starts on
// the next of SearchBoardCount boards. Reported: "pass" the share of
// placements that pass; "placements" the mean number per search, with its
// median and 99th percentile; "median_ms", "p99_ms" and "max_ms" the time of
// one search; "boards" the mean number of boards per search.
void BM_SearchPlacement(benchmark::State& state) {
    SeededRandom mines(2010);
    const std::vector<BenchBoard>& boards = SearchBoards();
    std::size_t next = 0;
    double placements = 0;
    double boardsTaken = 0;
    std::vector<double> millis;
    std::vector<double> perSearch;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        double made = 0;
        for (SearchEnd end = SearchEnd::AttemptsUsed; end != SearchEnd::Found;) {
            const BenchBoard& b = boards[next];
            next = next + 1 == boards.size() ? 0 : next + 1;
            const PlacementSearch search =
                SearchPlacement(*b.game, mines, PlacementsPerBoard, [] { return true; });
            end = search.End;
            made += search.Attempts;
            ++boardsTaken;
        }
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - begin;
        millis.push_back(took.count());
        perSearch.push_back(made);
        placements += made;
    }
    const auto searches = static_cast<double>(millis.size());
    state.counters["pass"] = searches / placements;
    state.counters["placements"] = placements / searches;
    state.counters["median_placements"] = Percentile(perSearch, 0.5);
    state.counters["p99_placements"] = Percentile(perSearch, 0.99);
    state.counters["boards"] = boardsTaken / searches;
    ReportTimes(state, millis);
}
BENCHMARK(BM_SearchPlacement)->Unit(benchmark::kMillisecond)->Iterations(4000);

}  // namespace
}  // namespace zandvonk
