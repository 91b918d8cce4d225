// The cores the generator sizes its threads by: the affinity mask and the
// cgroup CPU quota, read the way the kernel writes them.
#include <gtest/gtest.h>

#include <sched.h>

#include <optional>
#include <string_view>
#include <thread>

#include "generator/usable_cores.h"

namespace zandvonk {
namespace {

TEST(QuotaCores, FromCgroupTwosCpuMax) {
    struct Case {
        std::string_view text;
        std::optional<int> cores;
    };
    const Case cases[] = {
        {"max 100000\n", std::nullopt},  // no quota
        {"100000 100000\n", 1},          // one core
        {"150000 100000\n", 2},          // one and a half: two threads may run
        {"200000 100000", 2},            // without the newline
        {"50000 100000\n", 1},           // half a core still runs one
        {"400000 50000\n", 8},           // a short period
        {"", std::nullopt},              // nothing read: no such file
        {"garbage\n", std::nullopt},     // not understood
        {"100000 0\n", std::nullopt},    // no period
        {"-5 100000\n", std::nullopt},   // nonsense quota
        {"12x 100000\n", std::nullopt},  // half a number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuotaCoresV2(c.text), c.cores) << "'" << c.text << "'";
    }
}

TEST(QuotaCores, FromCgroupOnesQuotaAndPeriod) {
    EXPECT_EQ(QuotaCoresV1("-1\n", "100000\n"), std::nullopt);
    EXPECT_EQ(QuotaCoresV1("100000\n", "100000\n"), 1);
    EXPECT_EQ(QuotaCoresV1("250000\n", "100000\n"), 3);
    EXPECT_EQ(QuotaCoresV1("", ""), std::nullopt);
}

// The affinity mask, as taskset sets it, bounds the count; set here on this
// thread alone, which is the one asking.
TEST(UsableCores, FollowTheAffinityMask) {
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    EXPECT_GE(UsableCores(), 1);
    EXPECT_LE(UsableCores(), CPU_COUNT(&all));

    std::size_t first = 0;
    while (!CPU_ISSET(first, &all)) {
        ++first;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const int onOne = UsableCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(onOne, 1);
}

}  // namespace
}  // namespace zandvonk
