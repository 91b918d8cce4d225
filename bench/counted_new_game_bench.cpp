// F2 right after a game that counts (one cell opened), with the statistics
// file written as the window writes it, against F2 after a game that does
// not count. The difference is what the count's save costs the window's
// thread. The window's drawing is left out, so that the difference stands
// out; the file is in a folder on the disk the system's temporary folder is
// on, as a player's would be on theirs.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/silent_view.h"
#include "bench/timings.h"
#include "game/game.h"
#include "generator/board_ring.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "session/statistics_keeper.h"
#include "store/statistics_file.h"
#include "support/generated_boards.h"

namespace zandvonk {
namespace {

constexpr uint32_t BoardCount = 64;

// Counts each counted game into the keeper, as the window does, and draws
// nothing.
class CountingView final : public SilentView {
public:
    explicit CountingView(StatisticsKeeper& keeper) : keeper_(keeper) {}

    void GameCounted(const CountedGame& game) override { keeper_.Count(game); }

private:
    StatisticsKeeper& keeper_;
};

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zandvonk-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void RunNewGamesAfter(benchmark::State& state, bool counted) {
    static const std::vector<TMinefield> boards = test_support::GeneratedBoards(1, BoardCount);
    const BenchFolder folder;
    StatisticsKeeper keeper(folder.Path() / std::string(StatisticsFileName));
    keeper.Load();
    auto records = std::make_unique<GameRecords>();
    TStoreRecord* store = &records->Store;
    SetStoreDefaults(*store);
    ResetScores(records->Mode.Scores);
    BoardRing ring(store->Slots);
    SeededRandom random(2011);
    CountingView view(keeper);
    Game game(view, ring, random, *records);

    std::size_t next = 0;
    std::vector<double> millis;
    for (auto _ : state) {
        // Ready boards, and the game on screen played or not, outside the time.
        state.PauseTiming();
        FillEmptySlots(ring, *store, boards, next);
        if (counted) {
            // The start cell is never a mine.
            game.OpenKey();
        }
        // The count before goes to the file outside the time, as a player's
        // next game takes seconds at least.
        keeper.Refresh();
        state.ResumeTiming();
        millis.push_back(MillisOf([&] { game.NewGame(); }));
    }
    ReportTimes(state, millis);
    keeper.Refresh();
    state.counters["counted"] = keeper.Record().Normal.Played;
}

void BM_NewGameAfterACountedGame(benchmark::State& state) {
    RunNewGamesAfter(state, true);
}
BENCHMARK(BM_NewGameAfterACountedGame)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_NewGameAfterAnUncountedGame(benchmark::State& state) {
    RunNewGamesAfter(state, false);
}
BENCHMARK(BM_NewGameAfterAnUncountedGame)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace
}  // namespace zandvonk
