// zandvonk-startup: how long the game takes from its start to its window,
// with and without a store file. Runs on the X display in DISPLAY (an Xvfb of
// its own is best: nothing else may map a window there) and starts the game
// in an empty folder of its own each time, so a run never sees another's
// store; the time is from fork to the first top-level window mapped.
//
//   zandvonk-startup --program build/zandvonk --store zandvonk.cfg --runs 30
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "startup/startup_options.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds StartLimit{60};

// Waits for the first window mapped on the root; false when the program ended
// (or took longer than StartLimit) without one.
bool AwaitMappedWindow(Display* display, pid_t pid, Clock::time_point start) {
    const Window root = DefaultRootWindow(display);
    while (Clock::now() - start < StartLimit) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root) {
                return true;
            }
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 5);
    }
    return false;
}

// Milliseconds from fork to the first window mapped on the root, or a
// negative number when the program did not show one.
double TimeOneStart(Display* display, const std::string& program, const fs::path& folder) {
    while (XPending(display) > 0) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        return -1.0;
    }
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) {
            _exit(126);
        }
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool shown = AwaitMappedWindow(display, pid, start);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return shown ? ms : -1.0;
}

double Percentile(std::vector<double> sorted, double p) {
    const auto at =
        static_cast<std::size_t>(std::lround(p * static_cast<double>(sorted.size() - 1)));
    return sorted[at];
}

}  // namespace

int main(int argc, char** argv) {
    const zandvonk::StartupOptions options = zandvonk::ParseStartupOptions(argc, argv);
    if (options.help) {
        std::fputs(zandvonk::StartupUsage, stdout);
        return 0;
    }
    if (!options.valid) {
        std::fputs(zandvonk::StartupUsage, stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("zandvonk-startup: no X display (set DISPLAY)\n", stderr);
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    char pattern[] = "/tmp/zandvonk-startup-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("zandvonk-startup: mkdtemp");
        return 1;
    }
    const fs::path folder = pattern;
    // The game starts in the folder, so its path must not be relative.
    const std::string program = fs::absolute(options.program).string();
    std::vector<double> times;
    for (int run = 0; run < options.runs; ++run) {
        // A fresh folder's contents for every start: the killed game wrote nothing.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            fs::remove_all(entry.path());
        }
        if (!options.storePath.empty()) {
            std::error_code error;
            fs::copy_file(options.storePath, folder / "zandvonk.cfg", error);
            if (error) {
                std::fprintf(stderr, "zandvonk-startup: %s: %s\n", options.storePath.c_str(),
                             error.message().c_str());
                break;
            }
        }
        const double ms = TimeOneStart(display, program, folder);
        if (ms < 0) {
            std::fprintf(stderr, "zandvonk-startup: %s showed no window\n", program.c_str());
            break;
        }
        times.push_back(ms);
    }
    fs::remove_all(folder);
    XCloseDisplay(display);
    if (times.size() != static_cast<std::size_t>(options.runs)) {
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("%s, %zu starts: median %.1f ms, p90 %.1f ms, min %.1f ms, max %.1f ms\n",
                options.storePath.empty() ? "without a store file" : "with the store file",
                times.size(), Percentile(times, 0.5), Percentile(times, 0.9), times.front(),
                times.back());
    return 0;
}
