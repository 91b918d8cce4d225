#pragma once

#include <optional>
#include <string_view>

namespace zandvonk {

// The cores this process may run on: the calling thread's affinity mask
// (taskset, cpusets), cut to its cgroup's CPU quota where one is set
// (containers, systemd slices). At least 1.
// std::thread::hardware_concurrency() sees neither and counts the machine.
int UsableCores();

// The whole cores a CPU quota allows, rounded up (a quota of 1.5 cores lets
// two threads run, each part of the time): from a cgroup v2 cpu.max
// ("max 100000", "150000 100000"), or from cgroup v1's cpu.cfs_quota_us and
// cpu.cfs_period_us ("-1" for none). std::nullopt when no quota is set or the
// text is not understood.
std::optional<int> QuotaCoresV2(std::string_view cpuMax);
std::optional<int> QuotaCoresV1(std::string_view quotaUs, std::string_view periodUs);

}  // namespace zandvonk
