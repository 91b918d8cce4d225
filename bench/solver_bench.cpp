// The solver on positions of generated boards. "Played" positions are those
// a player meets who opens, from the game's start cell, every certainly safe
// cell round after round (and, when none is left, a random safe one, as if he
// had guessed right). "Scattered" positions have random safe cells opened
// anywhere, with loose counts all over the board: the hard cases. Each
// family is timed whole and on its slowest positions, picked once at start.
// Rounds times the check a new game without guessing makes per placement.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "generator/board_generator.h"
#include "solver/solver.h"

namespace zandvonk {
namespace {

constexpr uint32_t BoardCount = 8;

struct BenchBoard {
    NeighbourSets neighbours;
    int32_t start;  // the safe start cell, as a new game chooses it
};

// The cell on the top and the left border with the leftmost seed.
int32_t StartCell(const TBoard& board) {
    int32_t s = 0;
    for (int32_t i = 1; i <= CellCount; ++i) {
        if (board.Adjacent[i][BorderTop] == 1 && board.Adjacent[i][BorderLeft] == 1 &&
            (s == 0 || board.Points[i].X < board.Points[s].X)) {
            s = i;
        }
    }
    return s == 0 ? 1 : s;
}

const std::vector<BenchBoard>& Boards() {
    static const std::vector<BenchBoard> boards = [] {
        std::vector<BenchBoard> built;
        auto generator = std::make_unique<BoardGenerator>();
        const std::atomic<bool> stop{false};
        for (uint32_t seed = 1; seed <= BoardCount; ++seed) {
            SeededRandom random(seed);
            generator->GenerateBoard(random, stop);
            built.push_back(
                {MakeNeighbourSets(generator->WorkBoard), StartCell(generator->WorkBoard)});
        }
        return built;
    }();
    return boards;
}

// Ten mines on distinct cells other than `free`.
CellSet RandomMines(std::mt19937& rng, int32_t free) {
    CellSet mines = 0;
    std::uniform_int_distribution<int32_t> cell(1, CellCount);
    while (CellsIn(mines) < MineCount) {
        const int32_t c = cell(rng);
        mines |= c == free ? 0 : CellBit(c);
    }
    return mines;
}

// A click on a safe cell: cells without mined neighbours open theirs too.
CellSet Open(const NeighbourSets& neighbours, CellSet mines, CellSet opened, int32_t c) {
    CellSet work = CellBit(c);
    while (work != 0) {
        const int32_t cell = LowestCell(work);
        work &= work - 1;
        if (!HasCell(opened, cell)) {
            opened |= CellBit(cell);
            if ((neighbours[cell] & mines) == 0) {
                work |= neighbours[cell] & ~opened;
            }
        }
    }
    return opened;
}

struct Position {
    const NeighbourSets* neighbours;
    VisiblePosition visible;
};

// Rounds of opening every certainly safe cell from the start cell. Returns
// whether the game is won that way; `stuck` is called where no cell is
// certainly safe and may open a cell to go on (returning the new opened set)
// or return the set unchanged to stop.
template <typename Visit, typename Stuck>
bool PlayRounds(const BenchBoard& board, CellSet mines, Visit visit, Stuck stuck, int32_t& rounds) {
    const CellSet safeCells = AllCells & ~mines;
    CellSet opened = Open(board.neighbours, mines, 0, board.start);
    bool guessed = false;
    rounds = 0;
    while (opened != safeCells) {
        const VisiblePosition visible = ShownPosition(board.neighbours, opened, mines);
        visit(visible);
        const SolveResult result = SolvePosition(board.neighbours, visible);
        ++rounds;
        if (result.Safe == 0) {
            const CellSet before = opened;
            opened = stuck(opened);
            if (opened == before) {
                return false;
            }
            guessed = true;
        }
        for (CellSet next = result.Safe; next != 0; next &= next - 1) {
            opened = Open(board.neighbours, mines, opened, LowestCell(next));
        }
    }
    return !guessed;
}

std::vector<Position> PlayedPositions() {
    std::vector<Position> positions;
    std::mt19937 rng(2007);
    for (const BenchBoard& board : Boards()) {
        for (int game = 0; game < 200; ++game) {
            const CellSet mines = RandomMines(rng, board.start);
            int32_t rounds = 0;
            PlayRounds(
                board, mines,
                [&](const VisiblePosition& v) {
                    positions.push_back({&board.neighbours, v});
                },
                [&](CellSet opened) {
                    const CellSet left = AllCells & ~mines & ~opened;
                    std::vector<int32_t> cells;
                    for (CellSet rest = left; rest != 0; rest &= rest - 1) {
                        cells.push_back(LowestCell(rest));
                    }
                    const auto pick =
                        std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng);
                    return Open(board.neighbours, mines, opened, cells[pick]);
                },
                rounds);
        }
    }
    return positions;
}

std::vector<Position> ScatteredPositions() {
    std::vector<Position> positions;
    std::mt19937 rng(2008);
    for (const BenchBoard& board : Boards()) {
        for (int p = 0; p < 5000; ++p) {
            const CellSet mines = RandomMines(rng, 0);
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

// One placement checked the way a new game without guessing will: rounds of
// opening every certainly safe cell from the start cell until the game is
// won or no cell is certain. "won" is the share of placements won so,
// "rounds" the mean number of solver calls per placement.
void BM_Rounds(benchmark::State& state) {
    std::mt19937 rng(2009);
    std::size_t board = 0;
    double won = 0;
    double rounds = 0;
    for (auto _ : state) {
        const BenchBoard& b = Boards()[board];
        board = board + 1 == Boards().size() ? 0 : board + 1;
        const CellSet mines = RandomMines(rng, b.start);
        int32_t n = 0;
        won +=
            PlayRounds(
                b, mines, [](const VisiblePosition&) {}, [](CellSet opened) { return opened; }, n)
                ? 1
                : 0;
        rounds += n;
    }
    state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Rounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandvonk
