// The desktop's side of the comparison with the browser page: the same
// timings (deal_timing.h) the page reports, median, worst and mean (the
// page's clock is coarse, so its mean over many pieces says more).
#include <numeric>

#include <benchmark/benchmark.h>

#include "bench/deal_timing.h"
#include "bench/timings.h"

namespace zandvonk {
namespace {

constexpr uint32_t ComparisonSeed = 12345;
constexpr int Boards = 100;
// Deals are short beside the page's clock: many more of them.
constexpr int Deals = 1000;

void ReportMean(benchmark::State& state, const std::vector<double>& millis) {
    state.counters["mean_ms"] =
        std::accumulate(millis.begin(), millis.end(), 0.0) / static_cast<double>(millis.size());
}

void BM_WebComparisonBoard(benchmark::State& state) {
    std::vector<double> millis;
    for (auto _ : state) {
        millis = TimeBoards(ComparisonSeed, Boards);
    }
    ReportTimes(state, millis);
    ReportMean(state, millis);
}
BENCHMARK(BM_WebComparisonBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WebComparisonDealWithoutGuessing(benchmark::State& state) {
    std::vector<double> millis;
    for (auto _ : state) {
        millis = TimeDealsWithoutGuessing(ComparisonSeed, Deals);
    }
    ReportTimes(state, millis);
    ReportMean(state, millis);
}
BENCHMARK(BM_WebComparisonDealWithoutGuessing)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zandvonk
