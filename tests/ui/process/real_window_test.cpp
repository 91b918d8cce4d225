// The built program as a real process on an X server of its own: started in
// a temporary folder, clicked with real X input events, closed through the
// window system, and its store file checked.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "game_state/mine_placement.h"
#include "model/window_layout.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "support/temp_folder.h"
#include "x_client.h"

namespace zandvonk::test_support {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Gives the wait status of std::system, not a plain exit code; 0 means that the shell ran the
// command and it succeeded.
int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// Reads the VmRSS line of the process's status file in /proc. The number is parsed from just after
// the six characters of the label; strtol skips the blanks before it and stops at the unit. Gives
// -1 when the process is gone or the line is absent.
long ResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Each test gets an X server, a child and a folder of its own. Members are destroyed in reverse
// order, folder_ before program_ and x_ last, so TearDown kills the program while its folder and
// display objects still exist. It also runs after a failed assertion, when the program may still
// be going.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        dir_ = folder_.Path();
        store_ = dir_ / "zandvonk.cfg";
        ASSERT_TRUE(x_.Connected()) << "Xvfb did not start";
    }
    void TearDown() override { program_.Kill(); }

    void StartProgram() {
        // Taken before the fork, so the measured start-up includes creating the process and
        // loading the program.
        started_ = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            // The store is looked for in the working directory, so the child must move there
            // first. A relative ZANDVONK_PROGRAM would then be resolved against the temporary
            // folder.
            if (chdir(dir_.c_str()) != 0) {
                _exit(126);
            }
            setenv("DISPLAY", x_.Name().c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execl(ZANDVONK_PROGRAM, ZANDVONK_PROGRAM, static_cast<char*>(nullptr));
            // Reached only if execl failed. _exit keeps the forked copy of the test from running
            // exit handlers or flushing inherited buffers; 127 tells this failure from the 126 of
            // a failed chdir.
            _exit(127);
        }
        program_.Start(pid);
    }

    // Waits for the window and reports how long the start took.
    XWindowId AwaitWindow(const char* label) {
        const std::optional<XWindowId> window = x_.WaitForWindow("Zandvonk", 120s);
        EXPECT_TRUE(window.has_value()) << "no window";
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_);
        std::cout << "[ measure ] start-up " << label << ": " << ms.count() << " ms\n";
        // A function that returns a value cannot use ASSERT, so a missing window comes back as 0
        // and each caller must stop on that itself.
        return window.value_or(0);
    }

    // Asks through the window system, as a close box does, and then reads the wait status:
    // WEXITSTATUS has a meaning only once WIFEXITED holds. An ASSERT failing here leaves just this
    // helper, and the calling test goes on.
    void CloseAndExpectCleanExit(XWindowId window) {
        x_.SendDeleteWindow(window);
        const std::optional<int> status = program_.WaitFor(30s);
        ASSERT_TRUE(status.has_value()) << "the program did not end";
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 0);
    }

    // The assignment in front sets DISPLAY for this one command and leaves the test's own
    // environment alone.
    std::string Xdotool(const std::string& arguments) {
        return "DISPLAY=" + x_.Name() + " xdotool " + arguments;
    }

    XServer x_;
    Child program_;
    TempFolder folder_;
    std::filesystem::path dir_;
    std::filesystem::path store_;
    Clock::time_point started_;
};

TEST_F(RealWindowTest, ClicksReachTheFieldAndClosingWritesTheStore) {
    const TStoreRecord ready = ReadyStore();
    // The store must be on disk before the program starts; a value returned by SaveStore means an
    // error.
    ASSERT_FALSE(SaveStore(ready, store_).has_value());
    StartProgram();
    const XWindowId window = AwaitWindow("with three ready boards");
    ASSERT_NE(window, 0u);
    std::this_thread::sleep_for(300ms);  // let the first paint land
    std::cout << "[ measure ] memory at rest: " << ResidentKilobytes(program_.Pid())
              << " kB resident\n";

    const std::optional<XWindowBox> box = x_.Box(window);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->Width, ImageWidth);
    // The image fills the bottom of the window and the menu bar takes what is left above it, so
    // image coordinates shift down by this difference.
    const int imageTop = box->Height - ImageHeight;
    EXPECT_GT(imageTop, 0) << "no room for the menu bar";

    // The first game took slot 1; a click on its safe corner cell opens it.
    const TBoard& board = ready.Slots[1];
    const int s = SafeCornerCell(board);
    ASSERT_GT(s, 0);
    const Pixel seed = WindowPixelOf(board.Points[s]);
    // xdotool moves the pointer in screen coordinates, hence the window's origin is added; the
    // Pixels calls below take coordinates within the window.
    const int x = box->X + seed.X;
    const int y = box->Y + imageTop + seed.Y;

    const std::vector<char> before =
        x_.Pixels(window, BoardLeft, imageTop + BoardTop, FieldWidth, FieldHeight);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(
        Shell(Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1")), 0);
    std::vector<char> after;
    // Polls for at least 5 s (100 times 50 ms) and stops at the first change, so a slow repaint
    // does not fail the test.
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(50ms);
        after = x_.Pixels(window, BoardLeft, imageTop + BoardTop, FieldWidth, FieldHeight);
        if (after != before) {
            break;
        }
    }
    EXPECT_NE(after, before) << "the click did not change the field";

    // Give the generator time to refill the slot the first game took.
    std::this_thread::sleep_for(1500ms);
    CloseAndExpectCleanExit(window);

    ASSERT_EQ(std::filesystem::file_size(store_), 121184u);
    TStoreRecord saved;
    LoadStore(saved, store_);
    EXPECT_EQ(saved.Slots[2], ready.Slots[2]);
    EXPECT_EQ(saved.Slots[3], ready.Slots[3]);
    // The used slot may still be empty or already hold a new board, but not the one that was
    // played. The cast compares the board part alone.
    EXPECT_TRUE(saved.Slots[1].Ready == 0 ||
                !(static_cast<const TBoard&>(saved.Slots[1]) == board));
    EXPECT_EQ(saved.Scores, ready.Scores);
}

TEST_F(RealWindowTest, WithoutAStoreFileTheWindowWaitsForTheFirstBoard) {
    StartProgram();
    const XWindowId window = AwaitWindow("without a store file");
    ASSERT_NE(window, 0u);
    std::this_thread::sleep_for(300ms);
    CloseAndExpectCleanExit(window);
    // No store was saved beforehand, so the file must come from this run.
    ASSERT_EQ(std::filesystem::file_size(store_), 121184u);
}

// A desktop on X11 finds the window's entry, with its name and icon, by the
// window's class (WM_CLASS: instance, then class), which the entry names in
// StartupWMClass.
TEST_F(RealWindowTest, TheWindowsClassIsTheOneItsDesktopEntryNames) {
    std::ifstream entry(ZANDVONK_DESKTOP_ENTRY);
    std::string line;
    std::string named;
    // Reads to the end of the file, so with several such lines the last one counts.
    while (std::getline(entry, line)) {
        if (line.rfind("StartupWMClass=", 0) == 0) {
            named = line.substr(std::strlen("StartupWMClass="));
        }
    }
    ASSERT_FALSE(named.empty()) << "the desktop entry names no StartupWMClass";
    StartProgram();
    const XWindowId window = AwaitWindow("for its class");
    ASSERT_NE(window, 0u);
    std::string wmClass;
    const std::string command =
        "DISPLAY=" + x_.Name() + " xprop -id " + std::to_string(window) + " WM_CLASS";
    if (FILE* xprop = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, xprop) != nullptr) {
            wmClass += buffer;
        }
        ::pclose(xprop);
    }
    // xprop prints the instance and then the class, both quoted. The comma before and the line end
    // after pin the match to the class: an instance of the same name would not pass. If popen
    // failed, the text is empty and this fails too.
    EXPECT_NE(wmClass.find(", \"" + named + "\"\n"), std::string::npos) << wmClass;
    CloseAndExpectCleanExit(window);
}

// Keys typed on the real keyboard reach the field: Home shows the focus
// ring on the safe corner cell and changes nothing beyond that cell's box;
// Space then opens the cell.
TEST_F(RealWindowTest, KeysReachTheField) {
    const TStoreRecord ready = ReadyStore();
    ASSERT_FALSE(SaveStore(ready, store_).has_value());
    StartProgram();
    const XWindowId window = AwaitWindow("for the keys");
    ASSERT_NE(window, 0u);
    std::this_thread::sleep_for(300ms);
    const std::optional<XWindowBox> box = x_.Box(window);
    ASSERT_TRUE(box.has_value());
    const int imageTop = box->Height - ImageHeight;
    const auto field = [&] {
        return x_.Pixels(window, BoardLeft, imageTop + BoardTop, FieldWidth, FieldHeight);
    };
    // Waits for the field to differ from before, and gives it.
    const auto changedFrom = [&](const std::vector<char>& before) {
        // After 100 tries the last picture is returned even if nothing changed, so callers must
        // compare it themselves.
        std::vector<char> after;
        for (int tries = 0; tries < 100; ++tries) {
            std::this_thread::sleep_for(50ms);
            after = field();
            if (after != before) {
                break;
            }
        }
        return after;
    };
    const std::vector<char> designed = field();
    ASSERT_FALSE(designed.empty());

    const std::string id = std::to_string(window);
    // With --sync, xdotool waits until the window has the focus before it sends the key, which
    // could otherwise go elsewhere.
    ASSERT_EQ(Shell(Xdotool("windowfocus --sync " + id + " key Home")), 0);
    const std::vector<char> ringed = changedFrom(designed);
    ASSERT_NE(ringed, designed) << "Home did not show the ring";
    const TBoard& board = ready.Slots[1];
    const int s = SafeCornerCell(board);
    // Starts inside out, so the first corner sets all four sides. Right and Bottom are exclusive,
    // hence the added 1: corners at x 10 and 14 give Left 10 and Right 15.
    PixelBox cell{FieldWidth, FieldHeight, 0, 0};
    for (int i = 0; i < board.VertexCounts[s]; ++i) {
        const Pixel p = BitmapPixelOf(board.Polygons[s][i]);
        cell = {std::min(cell.Left, p.X), std::min(cell.Top, p.Y), std::max(cell.Right, p.X + 1),
                std::max(cell.Bottom, p.Y + 1)};
    }
    // The snapshot holds the rows without padding, so this is the size of one pixel. With 4 bytes,
    // k = 4 * (FieldWidth + 3) is pixel FieldWidth + 3, at x 3 and y 1.
    const std::size_t bytes = designed.size() / (FieldWidth * FieldHeight);
    for (std::size_t k = 0; k < designed.size(); ++k) {
        if (designed[k] != ringed[k]) {
            const int pixel = static_cast<int>(k / bytes);
            const int x = pixel % FieldWidth;
            const int y = pixel / FieldWidth;
            ASSERT_TRUE(x >= cell.Left && x < cell.Right && y >= cell.Top && y < cell.Bottom)
                << "the ring reached " << x << "," << y;
        }
    }

    ASSERT_EQ(Shell(Xdotool("windowfocus --sync " + id + " key space")), 0);
    // Compared with the ringed picture, not the first one: the ring alone already differs from
    // that, and the wait would end at once.
    EXPECT_NE(changedFrom(ringed), ringed) << "Space did not open the cell";
    CloseAndExpectCleanExit(window);
}

// The usual ways a desktop ends a program besides its close box: each ends
// it as the close box would, with the store written and exit status 0.
class RealWindowSignalTest : public RealWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(RealWindowSignalTest, SignalClosesTheProgramInOrder) {
    StartProgram();
    const XWindowId window = AwaitWindow("without a store file");
    ASSERT_NE(window, 0u);
    // Sent only once the window is up: by default each of these signals kills a process, which
    // would fail the WIFEXITED check below.
    ASSERT_EQ(kill(program_.Pid(), GetParam()), 0);
    const std::optional<int> status = program_.WaitFor(30s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    // Checked first because file_size throws when the file is missing.
    ASSERT_TRUE(std::filesystem::exists(store_));
    EXPECT_EQ(std::filesystem::file_size(store_), 121184u);
}

INSTANTIATE_TEST_SUITE_P(Signals, RealWindowSignalTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const ::testing::TestParamInfo<int>& row) {
                             // Turns SIGTERM into TERM, for example, which makes a readable suffix
                             // for the test's name.
                             return std::string(sigabbrev_np(row.param));
                         });

}  // namespace
}  // namespace zandvonk::test_support
