#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace zandvonk {

// The value below which the share p of values lie (the nearest rank).
inline double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at =
        static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[at];
}

// How long work takes, in milliseconds, timed by the steady clock.
template <typename Work>
double MillisOf(Work&& work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
        .count();
}

// Median, 99th percentile and largest of times timed one by one, as counters
// "<name>median_ms", "<name>p99_ms" and "<name>max_ms".
inline void ReportTimes(benchmark::State& state, const std::vector<double>& millis,
                        const std::string& name = "") {
    if (millis.empty()) {
        return;
    }
    state.counters[name + "median_ms"] = Percentile(millis, 0.5);
    state.counters[name + "p99_ms"] = Percentile(millis, 0.99);
    state.counters[name + "max_ms"] = *std::max_element(millis.begin(), millis.end());
}

}  // namespace zandvonk
