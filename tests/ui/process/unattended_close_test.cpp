// The built program on an X server of its own, told to end by a signal while
// its save at the close fails: nobody is there to answer an error box, so the
// error goes to standard error and the program ends, within seconds. And a
// close that another game's save holds up, which ends all the same.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pwd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "child_process.h"
#include "model/store_image.h"
#include "store/file_lock.h"
#include "store/link_chain.h"
#include "store/store_file.h"
#include "support/ready_store.h"
#include "support/temp_folder.h"
#include "x_client.h"

namespace zandvonk::test_support {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

enum class Failure {
    FileSizeLimit,  // the store's write stops at a file-size limit
    PlantedLink,    // zandvonk.cfg is another user's link in a shared folder
};

struct UnattendedCase {
    const char* name;
    Failure failure;
    int signal;
};

void PrintTo(const UnattendedCase& c, std::ostream* out) {
    *out << c.name;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class UnattendedCloseTest : public ::testing::TestWithParam<UnattendedCase> {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty());
        ASSERT_FALSE(logs_.Path().empty());
        ASSERT_TRUE(x_.Connected()) << "Xvfb did not start";
    }
    void TearDown() override { program_.Kill(); }

    // The program in dir_, its standard error in a file of its own, under a
    // file-size limit when one is given (beyond which a write fails rather
    // than ends the process, as for any program that ignores SIGXFSZ).
    void StartProgram(std::optional<rlim_t> fileSizeLimit) {
        const fs::path err = logs_ / "stderr";
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::chdir(dir_.Path().c_str()) != 0 || !std::freopen(err.c_str(), "w", stderr)) {
                ::_exit(126);
            }
            if (fileSizeLimit) {
                ::signal(SIGXFSZ, SIG_IGN);
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = *fileSizeLimit;
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                    ::_exit(125);
                }
            }
            ::setenv("DISPLAY", x_.Name().c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            // The error in the words this test knows, whatever the
            // developer's language.
            ::setenv("LC_ALL", "C", 1);
            ::unsetenv("LANGUAGE");
            ::execl(ZANDVONK_PROGRAM, ZANDVONK_PROGRAM, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        program_.Start(pid);
    }

    XServer x_;
    Child program_;
    TempFolder dir_;
    TempFolder logs_;
};

TEST_P(UnattendedCloseTest, SignalWithAFailingSaveEndsWithTheErrorOnStandardError) {
    const UnattendedCase& c = GetParam();
    const fs::path store = dir_ / std::string(StoreFileName);
    const fs::path precious = logs_ / "precious";
    std::string expected;
    std::optional<rlim_t> limit;
    if (c.failure == Failure::FileSizeLimit) {
        ASSERT_FALSE(SaveStore(ReadyStore(), store).has_value());
        limit = StoreFileSize / 2;
        expected = "zandvonk: zandvonk.cfg: " + std::system_category().message(EFBIG);
    } else {
        const passwd* nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || nobody == nullptr) {
            GTEST_SKIP() << "needs root and the user nobody to plant another user's link";
        }
        std::ofstream(precious) << "geheim";
        fs::create_symlink(precious, store);
        ASSERT_EQ(::lchown(store.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        fs::permissions(dir_.Path(), fs::perms::all | fs::perms::sticky_bit);
        expected = "zandvonk: zandvonk.cfg: De symbolische link " + store.filename().string() +
                   " is van een andere gebruiker in een gedeelde map; Zandvonk schrijft er niet "
                   "doorheen.";
    }
    const std::string storeBefore = ReadText(store);

    StartProgram(limit);
    const std::optional<XWindowId> window = x_.WaitForWindow("Zandvonk", 120s);
    ASSERT_TRUE(window.has_value()) << "no window";
    const auto signalled = Clock::now();
    ASSERT_EQ(::kill(program_.Pid(), c.signal), 0);
    const std::optional<int> status = program_.WaitFor(5s);
    ASSERT_TRUE(status.has_value()) << "the program did not end within 5 s of the signal";
    std::cout
        << "[ measure ] ended "
        << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - signalled).count()
        << " ms after the signal\n";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);

    const std::string err = ReadText(logs_ / "stderr");
    EXPECT_NE(err.find(expected + "\n"), std::string::npos) << "standard error:\n" << err;
    EXPECT_EQ(ReadText(store), storeBefore) << "the store file was changed";
    if (c.failure == Failure::PlantedLink) {
        EXPECT_TRUE(fs::is_symlink(store));
        EXPECT_EQ(ReadText(precious), "geheim");
    }
}

// Another game's save holds the folder's lock (a slow USB stick, say) and the
// player closes the window: the close waits for it a few seconds at most,
// then ends, saying on standard error which files it did not save, and
// leaves them to the other game.
TEST_F(UnattendedCloseTest, ACloseHeldUpByAnotherGamesSaveEndsAndSaysSo) {
    const fs::path store = dir_ / std::string(StoreFileName);
    ASSERT_FALSE(SaveStore(ReadyStore(), store).has_value());
    const std::string storeBefore = ReadText(store);

    StartProgram(std::nullopt);
    const std::optional<XWindowId> window = x_.WaitForWindow("Zandvonk", 120s);
    ASSERT_TRUE(window.has_value()) << "no window";
    const FileLock otherGame(store);
    ASSERT_TRUE(otherGame.Held());
    const auto closed = Clock::now();
    x_.SendDeleteWindow(*window);
    const std::optional<int> status = program_.WaitFor(60s);
    ASSERT_TRUE(status.has_value()) << "the close waited for the other game without end";
    std::cout
        << "[ measure ] ended "
        << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - closed).count()
        << " ms after the close, another game holding the lock\n";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);

    const std::string err = ReadText(logs_ / "stderr");
    for (const char* file : {"zandvonk.cfg", "zandvonk-zondergokken.cfg"}) {
        EXPECT_NE(err.find("zandvonk: " + std::string(file) +
                           ": Een ander spel in dezelfde map bleef bezig met opslaan; Zandvonk "
                           "heeft niet opgeslagen.\n"),
                  std::string::npos)
            << "standard error:\n"
            << err;
    }
    EXPECT_EQ(ReadText(store), storeBefore) << "saved past the other game's lock";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, UnattendedCloseTest,
    ::testing::Values(UnattendedCase{"TermUnderAFileSizeLimit", Failure::FileSizeLimit, SIGTERM},
                      UnattendedCase{"HupUnderAFileSizeLimit", Failure::FileSizeLimit, SIGHUP},
                      UnattendedCase{"TermWithAPlantedLink", Failure::PlantedLink, SIGTERM}),
    [](const ::testing::TestParamInfo<UnattendedCase>& row) {
        return std::string(row.param.name);
    });

}  // namespace
}  // namespace zandvonk::test_support
