/*
 * Finds how many threads can really run at once from two limits, the affinity mask and the cgroup
 * CPU quotas. UsableCores asks CgroupQuotaCores, which reads the process's cgroup list, walks each
 * relevant path up to the root and hands the text of the quota files to QuotaCoresV2 or
 * QuotaCoresV1. A file that cannot be opened, text that is not a number and an unlimited quota all
 * end as nullopt, meaning no limit, so the caller sees no error. Nothing is cached: each call
 * reads the files again.
 */
#include "generator/usable_cores.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <thread>

namespace zandvonk {

namespace {

// The whole text must be one number once trailing newlines and spaces are gone: "100000\n" gives
// 100000 and "-1" gives -1, while "max", "12x" and empty text give nullopt.
std::optional<int64_t> ParseWhole(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> CoresOf(int64_t quota, int64_t period) {
    if (quota <= 0 || period <= 0) {
        return std::nullopt;
    }
    // Adding period - 1 rounds up: 50000 of 100000 gives 149999 / 100000 = 1, so a positive quota
    // does not come out as 0 cores. The cap comes before the cast so that a huge result still fits
    // an int.
    return static_cast<int>(std::min<int64_t>((quota + period - 1) / period, INT32_MAX));
}

// Plain reads: the first use of a file stream sets up its locale, which
// costs more than all of these files together.
std::string ReadSmallFile(const std::string& path) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened reads as empty text, which ParseWhole turns into no quota.
    if (fd < 0) {
        return text;
    }
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

// A quota set on a cgroup holds for everything below it, so the tightest one
// on the way from the process's own cgroup up to the root counts.
template <typename QuotaAt>
std::optional<int> TightestOnTheWayUp(std::string path, const QuotaAt& quotaAt) {
    std::optional<int> tightest;
    for (;;) {
        // For "/a/b" this asks about "/a/b", "/a" and then "", the root itself; a path of "/" is
        // asked about once.
        if (const std::optional<int> cores = quotaAt(path)) {
            tightest = std::min(tightest.value_or(*cores), *cores);
        }
        if (path.empty() || path == "/") {
            return tightest;
        }
        // Needs a path that starts with '/', so that there is a slash to cut at until nothing is
        // left.
        path.erase(path.find_last_of('/'));
    }
}

// Lines of /proc/self/cgroup are "id:controllers:path"; cgroup v2 has the
// one line "0::path". Assumes the usual mounts under /sys/fs/cgroup.
std::optional<int> CgroupQuotaCores() {
    const std::string lines = ReadSmallFile("/proc/self/cgroup");
    std::optional<int> tightest;
    for (std::size_t at = 0; at < lines.size();) {
        std::size_t end = lines.find('\n', at);
        if (end == std::string::npos) {
            end = lines.size();
        }
        const std::string line = lines.substr(at, end - at);
        at = end + 1;
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            continue;
        }
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        std::optional<int> cores;
        if (controllers.empty()) {
            cores = TightestOnTheWayUp(path, [](const std::string& folder) {
                return QuotaCoresV2(ReadSmallFile("/sys/fs/cgroup" + folder + "/cpu.max"));
            });
        } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
            cores = TightestOnTheWayUp(path, [](const std::string& group) {
                for (const char* mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
                    const std::string folder = mount + group;
                    if (const std::optional<int> found =
                            QuotaCoresV1(ReadSmallFile(folder + "/cpu.cfs_quota_us"),
                                         ReadSmallFile(folder + "/cpu.cfs_period_us"))) {
                        return found;
                    }
                }
                return std::optional<int>();
            });
        }
        if (cores) {
            tightest = std::min(tightest.value_or(*cores), *cores);
        }
    }
    return tightest;
}

}  // namespace

std::optional<int> QuotaCoresV2(std::string_view cpuMax) {
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int64_t> quota = ParseWhole(cpuMax.substr(0, space));
    const std::optional<int64_t> period = ParseWhole(cpuMax.substr(space + 1));
    if (!quota || !period) {
        return std::nullopt;  // "max", or nothing read
    }
    return CoresOf(*quota, *period);
}

std::optional<int> QuotaCoresV1(std::string_view quotaUs, std::string_view periodUs) {
    const std::optional<int64_t> quota = ParseWhole(quotaUs);
    const std::optional<int64_t> period = ParseWhole(periodUs);
    if (!quota || !period) {
        return std::nullopt;
    }
    return CoresOf(*quota, *period);
}

int UsableCores() {
    // A machine beyond CPU_SETSIZE cores answers EINVAL here; it has cores
    // to spare.
    int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    cpu_set_t mask;
    CPU_ZERO(&mask);
    if (sched_getaffinity(0, sizeof mask, &mask) == 0) {
        cores = std::max(1, CPU_COUNT(&mask));
    }
    // A quota can only lower the count: 8 cores in the mask and a quota of 3 give 3, while a quota
    // of 16 leaves 8.
    if (const std::optional<int> quota = CgroupQuotaCores()) {
        cores = std::min(cores, std::max(1, *quota));
    }
    return cores;
}

}  // namespace zandvonk
