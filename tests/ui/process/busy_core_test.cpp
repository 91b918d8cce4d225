// The real program on one core shared with busy processes of normal
// priority, which keep the generator's idle thread off that core for as long
// as they run: the cold start, a quick series of new games and the close
// must not wait for that thread.
//
// The yardstick is measured here, under the same load on the same core: the
// warm start (three ready boards in the store), which waits for no board and
// does all its work at the program's own priority. A cold start is a warm
// one plus one board; a new game builds at most one board, and the close
// none, each far less work than a start. A wait for the idle thread costs
// hundreds of milliseconds per wait under one such loop, and so does one
// under other load of the machine on that core, which falls on both starts
// alike.
//
// The close counts until the store is written. The process itself is gone
// only once each of its threads has run once more, the idle one too: at the
// lowest priority of the normal class that is soon, where a thread of the
// SCHED_IDLE class held the end up for up to seconds; so the end is bounded
// too.
//
// ZANDVONK_TEST_PROGRAM runs another build of the program in its place.
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "model/window_layout.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "support/temp_folder.h"
#include "x_client.h"

namespace zandvonk::test_support {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int Rounds = 3;
constexpr int NewGames = 6;
constexpr double Allowance = 2.0;
constexpr std::uintmax_t StoreBytes = 121184;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The last core this process may use: on a machine of one core, that one.
int SharedCore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) {
        return 0;
    }
    std::size_t last = 0;
    for (std::size_t c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &cores)) {
            last = c;
        }
    }
    return static_cast<int>(last);
}

void PinTo(int core) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(static_cast<std::size_t>(core), &one);
    sched_setaffinity(0, sizeof one, &one);
}

// Processes that spin on the core at normal priority while the object lives.
class BusyLoops {
public:
    BusyLoops(int count, int core) : loops_(static_cast<std::size_t>(count)) {
        for (Child& loop : loops_) {
            const pid_t pid = fork();
            if (pid == 0) {
                PinTo(core);
                volatile unsigned spin = 0;
                for (;;) {
                    spin = spin + 1U;
                }
            }
            loop.Start(pid);
        }
        std::this_thread::sleep_for(50ms);  // at full speed before the program starts
    }

private:
    std::vector<Child> loops_;
};

struct Times {
    double start = 0;
    std::vector<double> newGames;
    double close = 0;
    double ended = 0;
};

class BusyCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x_.Connected()) << "Xvfb did not start";
        const char* other = std::getenv("ZANDVONK_TEST_PROGRAM");
        program_ = other != nullptr && *other != '\0' ? other : ZANDVONK_PROGRAM;
    }

    // One start on core, in an empty folder or (warm) one with a ready
    // store, with busy loops beside it; a cold one goes on to new games and
    // the close.
    std::optional<Times> Run(int core, int busy, bool warm) {
        const TempFolder folder;
        const std::filesystem::path store = folder.Path() / "zandvonk.cfg";
        if (warm && SaveStore(ReadyStore(), store).has_value()) {
            ADD_FAILURE() << "no store written";
            return std::nullopt;
        }
        const BusyLoops loops(busy, core);
        Child program;
        Times times;
        const Clock::time_point started = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            PinTo(core);
            if (chdir(folder.Path().c_str()) != 0) {
                _exit(126);
            }
            setenv("DISPLAY", x_.Name().c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(program_.c_str(), program_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        program.Start(pid);
        const std::optional<XWindowId> window = x_.WaitForWindow("Zandvonk", 120s, 1ms);
        if (!window) {
            ADD_FAILURE() << "no window";
            return std::nullopt;
        }
        times.start = MsSince(started);
        if (warm) {
            return times;
        }

        const std::optional<XWindowBox> box = x_.Box(*window);
        if (!box) {
            ADD_FAILURE() << "no window box";
            return std::nullopt;
        }
        const int imageTop = box->Height - ImageHeight;
        const auto field = [&] {
            return x_.Pixels(*window, BoardLeft, imageTop + BoardTop, FieldWidth, FieldHeight);
        };
        const std::string key = "DISPLAY=" + x_.Name() + " xdotool windowfocus --sync " +
                                std::to_string(*window) + " key F2";
        std::vector<char> shown = field();
        for (int game = 0; game < NewGames; ++game) {
            const Clock::time_point pressed = Clock::now();
            if (std::system(key.c_str()) != 0) {
                ADD_FAILURE() << "xdotool failed";
                return std::nullopt;
            }
            std::vector<char> now = field();
            while (now == shown && MsSince(pressed) < 60'000) {
                std::this_thread::sleep_for(1ms);
                now = field();
            }
            if (now == shown) {
                ADD_FAILURE() << "new game " << game << " never showed";
                return std::nullopt;
            }
            times.newGames.push_back(MsSince(pressed));
            shown = std::move(now);
        }

        // Closed once the store is written, which the program does after its
        // generator has stopped; ended once the process is gone.
        std::error_code error;
        const auto written = [&] { return std::filesystem::last_write_time(store, error); };
        const std::filesystem::file_time_type before = written();
        const Clock::time_point asked = Clock::now();
        kill(pid, SIGTERM);
        int status = 0;
        pid_t ended = 0;
        while ((ended = waitpid(pid, &status, WNOHANG)) == 0 && MsSince(asked) < 60'000) {
            if (times.close == 0 && written() != before &&
                std::filesystem::file_size(store, error) == StoreBytes) {
                times.close = MsSince(asked);
            }
            std::this_thread::sleep_for(1ms);
        }
        times.ended = MsSince(asked);
        if (ended != pid) {
            ADD_FAILURE() << "the program did not end";
            return std::nullopt;
        }
        if (times.close == 0) {
            ADD_FAILURE() << "the store was not written";
            return std::nullopt;
        }
        program.Start(0);  // reaped
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return times;
    }

    XServer x_;
    std::string program_;
};

TEST_F(BusyCoreTest, NoGameAndNoCloseWaitsForTheIdleThread) {
    const int core = SharedCore();
    for (const int busy : {0, 1, 2}) {
        std::vector<double> warmStarts;
        std::vector<double> coldStarts;
        std::vector<double> newGames;
        std::vector<double> closes;
        std::vector<double> ends;
        // Alternated, so a busy moment of the machine falls on both alike.
        for (int round = 0; round < Rounds; ++round) {
            const std::optional<Times> warm = Run(core, busy, true);
            const std::optional<Times> cold = Run(core, busy, false);
            ASSERT_TRUE(warm && cold);
            warmStarts.push_back(warm->start);
            coldStarts.push_back(cold->start);
            newGames.insert(newGames.end(), cold->newGames.begin(), cold->newGames.end());
            closes.push_back(cold->close);
            ends.push_back(cold->ended);
            std::cout << "[ measure ] core " << core << ", " << busy << " busy: warm start "
                      << warm->start << " ms, cold start " << cold->start << " ms; new games";
            for (const double ms : cold->newGames) {
                std::cout << " " << ms;
            }
            std::cout << " ms; closed " << cold->close << " ms, ended " << cold->ended << " ms\n";
        }
        const double warm = Median(warmStarts);
        SCOPED_TRACE(::testing::Message() << busy << " busy loops, warm start " << warm << " ms");
        EXPECT_LE(Median(coldStarts), Allowance * warm) << "the cold start waited";
        // All but the slowest: most new games find a board ready.
        std::sort(newGames.begin(), newGames.end());
        EXPECT_LE(newGames[newGames.size() - 2], warm) << "new games waited";
        EXPECT_LE(Median(closes), warm) << "the close waited";
        EXPECT_LE(Median(ends), Allowance * warm) << "the end waited";
    }
}

}  // namespace
}  // namespace zandvonk::test_support
