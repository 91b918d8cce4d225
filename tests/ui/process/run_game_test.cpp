// The program's own code path, RunGame, in a child process: a best time is
// entered through the window's game, and then the program is told to end by
// a signal, or loses its X server, while a dialog of the entry is open or
// while a game is under way.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "child_process.h"
#include "game_state/mine_placement.h"
#include "store/file_lock.h"
#include "store/statistics_file.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "support/temp_folder.h"
#include "ui/dialogs/scores_form.h"
#include "ui/process/run_game.h"
#include "ui/window/form1.h"
#include "x_client.h"

namespace zandvonk::test_support {
namespace {

using namespace std::chrono_literals;

constexpr int32_t WonSeconds = 42;

// Where the child waits for the end: the name prompt still open, the list
// open after the name was given (and the entry saved), or no dialog and a
// game under way, with a cell opened.
enum class OpenDialog { Prompt, List, None };

class RunGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        dir_ = folder_.Path();
        store_ = dir_ / "zandvonk.cfg";
        ASSERT_FALSE(SaveStore(ReadyStore(), store_).has_value());
    }
    void TearDown() override { game_.Kill(); }

    // Starts the program in a child, in the test's folder, on display (or
    // offscreen), wins a time of WonSeconds and leaves waiting dialog open;
    // or, waiting for no dialog, opens a cell of the game on screen.
    void StartAndPlay(OpenDialog waiting, const std::string& display = {}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        StartGame(display, fds, [&](TForm1& form) {
            if (waiting == OpenDialog::None) {
                Game& game = form.TheGame();
                game.OpenByKey(SafeCornerCell(game.State().GameBoard));
                const char open = 'o';
                [[maybe_unused]] const ssize_t n = write(fds[1], &open, 1);
                return;
            }
            // Answers the prompt unless it is to stay open, and tells the
            // parent once the dialog to wait in is showing.
            auto* watcher = new QTimer(&form);
            QObject::connect(watcher, &QTimer::timeout, [=, &form] {
                QWidget* modal = QApplication::activeModalWidget();
                auto* prompt = qobject_cast<QInputDialog*>(modal);
                if (prompt != nullptr && waiting == OpenDialog::List) {
                    prompt->setTextValue(QStringLiteral("Signaal"));
                    prompt->accept();
                } else if ((prompt != nullptr && waiting == OpenDialog::Prompt) ||
                           dynamic_cast<TScoresForm*>(modal) != nullptr) {
                    const char open = 'o';
                    [[maybe_unused]] const ssize_t n = write(fds[1], &open, 1);
                    watcher->stop();
                }
            });
            watcher->start(20);
            form.TheGame().MutableState().Seconds = WonSeconds;
            form.TheGame().EnterBestTime();
        });
        pollfd ready{fds[0], POLLIN, 0};
        char open = 0;
        const bool told = poll(&ready, 1, 120000) == 1 && read(fds[0], &open, 1) == 1;
        close(fds[0]);
        ASSERT_TRUE(told) << "the dialog never showed";
    }

    // The program's own code path in a child, in the test's folder, on
    // display (or offscreen), with started run once its window is up; the
    // child writes to fds[1], the parent reads fds[0].
    void StartGame(const std::string& display, const int (&fds)[2],
                   const std::function<void(TForm1&)>& started) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (chdir(dir_.c_str()) != 0) {
                _exit(126);
            }
            setenv("QT_QPA_PLATFORM", display.empty() ? "offscreen" : "xcb", 1);
            if (!display.empty()) {
                setenv("DISPLAY", display.c_str(), 1);
            }
            int argc = 1;
            char name[] = "zandvonk";
            char* argv[] = {name, nullptr};
            QApplication application(argc, argv);
            _exit(RunGame(started));
        }
        close(fds[1]);
        game_.Start(pid);
    }

    StatisticsRecord StatisticsOnDisk() const {
        return ReadStatisticsFile(StatisticsFileBeside(store_)).Record;
    }

    TStoreRecord OnDisk() const {
        TStoreRecord store;
        LoadStore(store, store_);
        return store;
    }

    TempFolder folder_;
    std::filesystem::path dir_;
    std::filesystem::path store_;
    Child game_;
};

struct QuitCase {
    const char* name;
    int signal;
    OpenDialog open;
    const char* savedName;
};

class RunGameQuitTest : public RunGameTest, public ::testing::WithParamInterface<QuitCase> {};

// The signal closes the open dialog (the prompt as if cancelled), saves the
// store and ends the program with status 0.
TEST_P(RunGameQuitTest, SignalWhileADialogIsOpenSavesAndEndsInOrder) {
    const QuitCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartAndPlay(c.open));
    if (c.open == OpenDialog::List) {
        // Already saved when the list showed; the file goes, so that only
        // the close can bring it back.
        EXPECT_EQ(OnDisk().Scores[1].Seconds, WonSeconds);
        EXPECT_EQ(OnDisk().Scores[1].Name(), c.savedName);
        std::filesystem::remove(store_);
    } else {
        EXPECT_EQ(OnDisk().Scores[1].Seconds, UnfilledSeconds);
    }

    ASSERT_EQ(kill(game_.Pid(), c.signal), 0);
    const std::optional<int> status = game_.WaitFor(30s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    ASSERT_TRUE(std::filesystem::exists(store_));
    const TStoreRecord saved = OnDisk();
    EXPECT_EQ(saved.Scores[1].Seconds, WonSeconds);
    EXPECT_EQ(saved.Scores[1].Name(), c.savedName);
    EXPECT_EQ(saved.Scores[2].Seconds, UnfilledSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, RunGameQuitTest,
    ::testing::Values(QuitCase{"TermWithTheListOpen", SIGTERM, OpenDialog::List, "Signaal"},
                      QuitCase{"HupWithTheListOpen", SIGHUP, OpenDialog::List, "Signaal"},
                      QuitCase{"IntWithTheListOpen", SIGINT, OpenDialog::List, "Signaal"},
                      QuitCase{"TermWithThePromptOpen", SIGTERM, OpenDialog::Prompt, "Anoniem"}),
    [](const ::testing::TestParamInfo<QuitCase>& row) { return std::string(row.param.name); });

struct LossCase {
    const char* name;
    OpenDialog open;
    const char* savedName;  // of the time at rank 1; none for a game under way
    // Another game saves in the folder as the display goes, so the close's
    // saves wait for its lock, without looking at the dead connection.
    bool lockHeld = false;
    friend void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }
};

class RunGameLossTest : public RunGameTest, public ::testing::WithParamInterface<LossCase> {};

// Qt ends the program when its X connection breaks, from inside the event
// loop and without closing the window; the close's work is done then, as
// for a signal: a time whose prompt is open is entered under the default
// name, and a game under way is counted.
TEST_P(RunGameLossTest, LosingTheXServerSavesAsTheCloseWould) {
    const LossCase& c = GetParam();
    XServer x;
    ASSERT_TRUE(x.Connected()) << "Xvfb did not start";
    ASSERT_NO_FATAL_FAILURE(StartAndPlay(c.open, x.Name()));
    std::optional<FileLock> otherGame;
    if (c.lockHeld) {
        otherGame.emplace(store_);
        ASSERT_TRUE(otherGame->Held());
    }
    x.Stop();
    if (otherGame) {
        std::this_thread::sleep_for(500ms);
        otherGame.reset();
    }
    const std::optional<int> status = game_.WaitFor(30s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    if (WIFEXITED(*status)) {
        std::cout << "[ measure ] after losing its X server the program ended with status "
                  << WEXITSTATUS(*status) << "\n";
    } else {
        std::cout << "[ measure ] after losing its X server the program ended by signal "
                  << WTERMSIG(*status) << "\n";
    }
    ASSERT_EQ(std::filesystem::file_size(store_), 121184u);
    const TStoreRecord saved = OnDisk();
    if (c.open == OpenDialog::None) {
        EXPECT_EQ(saved.Scores[1].Seconds, UnfilledSeconds);
        EXPECT_EQ(StatisticsOnDisk().Normal.Played, 1);
        EXPECT_EQ(StatisticsOnDisk().Normal.Won, 0);
        return;
    }
    EXPECT_EQ(saved.Scores[1].Seconds, WonSeconds);
    EXPECT_EQ(saved.Scores[1].Name(), c.savedName);
    EXPECT_EQ(saved.Scores[2].Seconds, UnfilledSeconds);
}

INSTANTIATE_TEST_SUITE_P(
    XServerGone, RunGameLossTest,
    ::testing::Values(LossCase{"WithTheListOpen", OpenDialog::List, "Signaal"},
                      LossCase{"WithThePromptOpen", OpenDialog::Prompt, "Anoniem"},
                      LossCase{"WithAGameUnderWay", OpenDialog::None, ""},
                      LossCase{"WithAGameUnderWayAndTheLockHeld", OpenDialog::None, "", true},
                      LossCase{"WithThePromptOpenAndTheLockHeld", OpenDialog::Prompt, "Anoniem",
                               true}),
    [](const ::testing::TestParamInfo<LossCase>& row) { return std::string(row.param.name); });

// On Wayland the desktop finds the window's entry, with its name and icon,
// by the application id, which Qt takes from the desktop file name.
TEST_F(RunGameTest, TheProgramNamesItsDesktopEntry) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    StartGame({}, fds, [&](TForm1&) {
        const QByteArray named = QGuiApplication::desktopFileName().toUtf8() + '\n';
        [[maybe_unused]] const ssize_t n =
            write(fds[1], named.constData(), static_cast<std::size_t>(named.size()));
        QCoreApplication::quit();
    });
    std::string named;
    char c = 0;
    pollfd ready{fds[0], POLLIN, 0};
    while (poll(&ready, 1, 120000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
        named += c;
    }
    close(fds[0]);
    EXPECT_EQ(named, ZANDVONK_DESKTOP_ID);
    const std::optional<int> status = game_.WaitFor(30s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
}

}  // namespace
}  // namespace zandvonk::test_support
