// The pacer of a long computation on the window's thread: due once an
// interval has passed, by the clock it was given, which may be a temporary.
#include <gtest/gtest.h>

#include <chrono>

#include "game/event_pacer.h"

namespace zandvonk::test_support {
namespace {

using std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

TEST(EventPacer, IsDueEachIntervalByTheClockItWasGivenAsATemporary) {
    TimePoint now{};
    // The clock is made for the call and gone after it: the pacer must
    // keep its own.
    EventPacer pacer([&now] { return now; });

    EXPECT_FALSE(pacer.Due());
    now += SearchEventInterval - milliseconds(1);
    EXPECT_FALSE(pacer.Due());
    now += milliseconds(1);
    EXPECT_TRUE(pacer.Due());
    EXPECT_FALSE(pacer.Due()) << "the next interval starts when one is due";

    // Events handled for another reason start the interval again.
    now += SearchEventInterval - milliseconds(1);
    pacer.Restart();
    now += SearchEventInterval - milliseconds(1);
    EXPECT_FALSE(pacer.Due());
    now += milliseconds(1);
    EXPECT_TRUE(pacer.Due());
}

}  // namespace
}  // namespace zandvonk::test_support
