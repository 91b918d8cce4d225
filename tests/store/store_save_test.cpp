// Saving the store where it is hard: folders and files of every permission,
// as an ordinary user and as root; symbolic links; a file-size limit;
// leftovers of killed saves; kills at random moments during a save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_run.h"
#include "model/store_image.h"
#include "store/image_file.h"
#include "store/store_file.h"
#include "store_fixtures.h"

namespace zandvonk {
namespace {

using test_support::ChildResult;
using test_support::FileImage;
using test_support::OldImage;
using test_support::PlayedStore;
using test_support::ReadBytes;
using test_support::RunInChild;
using test_support::TempFolder;
using test_support::TestUser;
using test_support::WriteBytes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace fs = std::filesystem;

// The file a save is to write (OldImage is the one it finds).
const std::vector<uint8_t>& NewImage() {
    static const std::vector<uint8_t> image = FileImage(PlayedStore());
    return image;
}

ino_t InodeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// What a save reported, as text that survives the trip from a child.
std::string SaveReport(const fs::path& file) {
    const std::optional<SaveError> error = SaveStore(PlayedStore(), file);
    if (!error) {
        return "nothing reported";
    }
    return error->What == SaveError::Kind::System ? "error: " + error->SystemText
                                                  : "error of another kind";
}

constexpr fs::perms ReadOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms ReadOnlyFile =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// --- Who may write where ---------------------------------------------------

enum class Before { NoFile, Writable, EmptyWritable, ReadOnly };
enum class After { NewImage, OldBytes, NoFile };

struct PermissionCase {
    const char* name;
    bool folderWritable;
    Before before;
    After asUser;  // saved by an ordinary user who owns folder and file
    After asRoot;  // saved by root
};

// A read-only file stays as it is, for root too: the mode bits decide. A
// writable file in a folder that takes no new files is written in place (a
// shared high-score file is set up so, often as an empty file).
const PermissionCase PermissionCases[] = {
    {"NewFileInAWritableFolder", true, Before::NoFile, After::NewImage, After::NewImage},
    {"WritableFileInAWritableFolder", true, Before::Writable, After::NewImage, After::NewImage},
    {"WritableFileInAReadOnlyFolder", false, Before::Writable, After::NewImage, After::NewImage},
    {"EmptyWritableFileInAReadOnlyFolder", false, Before::EmptyWritable, After::NewImage,
     After::NewImage},
    {"NoFileInAReadOnlyFolder", false, Before::NoFile, After::NoFile, After::NewImage},
    {"ReadOnlyFileInAWritableFolder", true, Before::ReadOnly, After::OldBytes, After::OldBytes},
    {"ReadOnlyFileInAReadOnlyFolder", false, Before::ReadOnly, After::OldBytes, After::OldBytes},
};

// Sets up one case, saves (and loads again) in a child as user, or as this
// process's own user when none is given, and checks what the folder holds.
void RunPermissionCase(const PermissionCase& c, const std::optional<TestUser>& user) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder / std::string(StoreFileName);
    if (c.before == Before::EmptyWritable) {
        WriteBytes(file, {});
    } else if (c.before != Before::NoFile) {
        WriteBytes(file, OldImage());
    }
    if (user) {
        test_support::HandOver(folder.Path(), *user);
    }
    if (c.before == Before::ReadOnly) {
        fs::permissions(file, ReadOnlyFile);
    }
    if (!c.folderWritable) {
        fs::permissions(folder.Path(), ReadOnlyFolder);
    }
    const ino_t inode = InodeOf(file);

    const ChildResult result = RunInChild(
        [&] {
            std::string report = SaveReport(file);
            TStoreRecord loaded = PlayedStore();
            loaded.Scores[2].SetName("niet geladen");
            LoadStore(loaded, file);
            report += loaded.Scores == PlayedStore().Scores ? ", loads the new image"
                                                            : ", loads something else";
            return report;
        },
        user, folder.Path());
    if (result.Skipped) {
        GTEST_SKIP() << result.Text;
    }
    ASSERT_TRUE(result.Finished) << result.Text;
    fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);

    const After expected = user ? c.asUser : c.asRoot;
    switch (expected) {
        case After::NewImage:
            EXPECT_EQ(result.Text, "nothing reported, loads the new image");
            EXPECT_EQ(ReadBytes(file), NewImage());
            if (!c.folderWritable && user) {
                EXPECT_EQ(InodeOf(file), inode) << "rewritten in place, not replaced";
            }
            break;
        case After::OldBytes:
            // Not usable at start-up either, so the defaults come instead.
            EXPECT_EQ(result.Text, "nothing reported, loads something else");
            EXPECT_EQ(ReadBytes(file), OldImage());
            EXPECT_EQ(InodeOf(file), inode);
            break;
        case After::NoFile:
            EXPECT_EQ(result.Text, "nothing reported, loads something else");
            break;
    }
    if (expected == After::NoFile) {
        EXPECT_THAT(folder.Names(), IsEmpty());
    } else {
        EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));
    }
}

TEST(StoreSave, PermissionMatrixAsAnOrdinaryUser) {
    std::string whyNot;
    const std::optional<TestUser> user = test_support::UnprivilegedUser(whyNot);
    if (!user) {
        GTEST_SKIP() << whyNot;
    }
    for (const PermissionCase& c : PermissionCases) {
        RunPermissionCase(c, user);
    }
}

TEST(StoreSave, PermissionMatrixAsRoot) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "not running as root";
    }
    for (const PermissionCase& c : PermissionCases) {
        RunPermissionCase(c, std::nullopt);
    }
}

// --- Symbolic links ----------------------------------------------------------

struct LinkCase {
    const char* name;
    // Link text of zandvonk.cfg, and of the middle link when there is one.
    std::string link;
    std::string middle;  // "a.cfg" links to this when not empty
    Before target;       // what other/echt.cfg is before the save
    After expected;      // and after it
};

TEST(StoreSave, SavesThroughSymbolicLinksAndLeavesThemAlone) {
    const LinkCase cases[] = {
        {"RelativeLink", "other/echt.cfg", "", Before::Writable, After::NewImage},
        {"AbsoluteLink", "<absolute>", "", Before::Writable, After::NewImage},
        {"ChainOfLinks", "a.cfg", "other/echt.cfg", Before::Writable, After::NewImage},
        {"DanglingLink", "other/echt.cfg", "", Before::NoFile, After::NewImage},
        {"LinkToAReadOnlyFile", "other/echt.cfg", "", Before::ReadOnly, After::OldBytes},
        {"LinkToAFolder", "other", "", Before::NoFile, After::NoFile},
        {"LinkLoop", "a.cfg", std::string(StoreFileName), Before::NoFile, After::NoFile},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path other = folder / "other";
        const fs::path target = other / "echt.cfg";
        fs::create_directory(other);
        if (c.target != Before::NoFile) {
            WriteBytes(target, OldImage());
        }
        if (c.target == Before::ReadOnly) {
            fs::permissions(target, ReadOnlyFile);
        }
        const fs::path link = folder / std::string(StoreFileName);
        const std::string linkText = c.link == "<absolute>" ? target.string() : c.link;
        fs::create_symlink(linkText, link);
        if (!c.middle.empty()) {
            fs::create_symlink(c.middle, folder / "a.cfg");
        }

        EXPECT_EQ(SaveStore(PlayedStore(), link), std::nullopt);

        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link).string(), linkText);
        switch (c.expected) {
            case After::NewImage:
                EXPECT_EQ(ReadBytes(target), NewImage());
                break;
            case After::OldBytes:
                EXPECT_EQ(ReadBytes(target), OldImage());
                break;
            case After::NoFile:
                EXPECT_FALSE(fs::exists(target));
                break;
        }
        // Nothing else anywhere: no temporary in either folder.
        std::vector<std::string> expected = {std::string(StoreFileName), "other"};
        if (!c.middle.empty()) {
            expected.push_back("a.cfg");
        }
        EXPECT_THAT(folder.Names(), ::testing::UnorderedElementsAreArray(expected));
        std::vector<std::string> inOther;
        for (const auto& entry : fs::directory_iterator(other)) {
            inOther.push_back(entry.path().filename().string());
        }
        if (c.expected == After::NoFile) {
            EXPECT_THAT(inOther, IsEmpty());
        } else {
            EXPECT_THAT(inOther, ElementsAre("echt.cfg"));
        }
    }
}

// --- A file-size limit ------------------------------------------------------

TEST(StoreSave, UnderAFileSizeLimitTheSaveFailsWithAnErrorInsteadOfAKill) {
    struct LimitCase {
        const char* name;
        bool oldFile;
        bool folderWritable;
    };
    const LimitCase cases[] = {
        {"ReplacingAFile", true, true},
        {"CreatingTheFile", false, true},
        {"RewritingInPlace", true, false},
    };
    std::string whyNot;
    const std::optional<TestUser> user = test_support::UnprivilegedUser(whyNot);
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.folderWritable && !user) {
            ADD_FAILURE() << "cannot run the in-place case: " << whyNot;
            continue;
        }
        TempFolder folder;
        const fs::path file = folder / std::string(StoreFileName);
        if (c.oldFile) {
            WriteBytes(file, OldImage());
        }
        std::optional<TestUser> as;
        if (!c.folderWritable) {
            as = user;
            test_support::HandOver(folder.Path(), *user);
            fs::permissions(folder.Path(), ReadOnlyFolder);
        }
        // The child starts with the default action for SIGXFSZ, which ends
        // the process.
        const ChildResult result = RunInChild(
            [&] {
                ::signal(SIGXFSZ, SIG_DFL);
                rlimit limit{};
                ::getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = StoreFileSize / 2;
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                    return std::string("setrlimit failed");
                }
                return SaveReport(file);
            },
            as, folder.Path());
        fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
        if (result.Skipped) {
            ADD_FAILURE() << result.Text;
            continue;
        }
        ASSERT_TRUE(result.Finished) << result.Text;
        EXPECT_EQ(result.Text, "error: " + std::system_category().message(EFBIG));
        if (c.oldFile) {
            EXPECT_EQ(ReadBytes(file), OldImage());
            EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));
        } else {
            EXPECT_THAT(folder.Names(), IsEmpty());
        }
    }
}

// --- Leftovers of killed saves ----------------------------------------------

// The pid of a process that has ended: a child that exits at once.
pid_t EndedProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST(StoreSave, RemovesTemporariesOfEndedProcessesAndNothingElse) {
    TempFolder folder;
    const fs::path file = folder / std::string(StoreFileName);
    WriteBytes(file, OldImage());
    const std::string dead = std::to_string(EndedProcess());
    const std::string self = std::to_string(::getpid());
    const std::string alive = std::to_string(::getppid());
    struct NameCase {
        std::string name;
        bool removed;
    };
    const NameCase names[] = {
        {"zandvonk.cfg." + dead + ".0.tmp", true},
        {"zandvonk.cfg." + dead + ".17.tmp", true},
        // This process has no save running, so one of its own is a leftover
        // of an earlier process that had the same pid.
        {"zandvonk.cfg." + self + ".3.tmp", true},
        {"zandvonk.cfg." + alive + ".0.tmp", false},
        {"zandvonk.cfg." + dead + ".0.tmp.bak", false},
        {"zandvonk.cfg." + dead + ".tmp", false},
        {"zandvonk.cfg." + dead + ".x.tmp", false},
        {"zandvonk.cfg.0.0.tmp", false},
        {"zandvonk.cfg.-1.0.tmp", false},
        {"zandvonk.cfg.99999999999999999999.0.tmp", false},
        {"ander.cfg." + dead + ".0.tmp", false},
        {"zandvonk.cfg.bak", false},
    };
    std::vector<std::string> kept = {std::string(StoreFileName)};
    for (const NameCase& n : names) {
        WriteBytes(folder / n.name, {1, 2, 3});
        if (!n.removed) {
            kept.push_back(n.name);
        }
    }

    ASSERT_EQ(SaveStore(PlayedStore(), file), std::nullopt);

    EXPECT_THAT(folder.Names(), ::testing::UnorderedElementsAreArray(kept));
    EXPECT_EQ(ReadBytes(file), NewImage());
}

// A child saves two images by turns without end and is killed at random
// moments, over and over: the store file is always exactly one of the images
// (or the one it started with), and of temporaries there is never more than
// the one of the save just interrupted, and none once a save has finished.
// Both kinds of temporary, since a file system may lack unnamed ones.
TEST(StoreSave, KillsAtRandomMomentsNeverTearTheFileNorPileUpTemporaries) {
    TStoreRecord first = PlayedStore();
    TStoreRecord second = PlayedStore();
    second.Scores[1].SetName("tweede");
    second.Slots[1].Ready = 0;
    const std::vector<uint8_t> images[] = {OldImage(), FileImage(first), FileImage(second)};
    const unsigned seed = 20260427;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
    constexpr int Kills = 120;

    for (const TemporaryKind kind : {TemporaryKind::Unnamed, TemporaryKind::Named}) {
        const char* kindName = kind == TemporaryKind::Unnamed ? "unnamed" : "named";
        SCOPED_TRACE(kindName);
        TempFolder folder;
        const fs::path file = folder / std::string(StoreFileName);
        WriteBytes(file, OldImage());
        int worstLeftovers = 0;
        for (int kill = 0; kill < Kills; ++kill) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                for (int i = 0;; ++i) {
                    SaveStore(i % 2 == 0 ? first : second, file, kind);
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);

            const std::vector<uint8_t> now = ReadBytes(file);
            ASSERT_TRUE(std::find(std::begin(images), std::end(images), now) != std::end(images))
                << "torn file after kill " << kill << " (seed " << seed << ")";
            const int leftovers = static_cast<int>(folder.Names().size()) - 1;
            worstLeftovers = std::max(worstLeftovers, leftovers);
            ASSERT_LE(leftovers, 1) << "after kill " << kill << " (seed " << seed << ")";
        }
        std::cout << "[ measure ] most " << kindName
                  << " temporaries left after a kill: " << worstLeftovers << "\n";

        ASSERT_EQ(SaveStore(first, file, kind), std::nullopt);
        EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));
        EXPECT_EQ(ReadBytes(file), FileImage(first));
    }
}

// --- Any image, not only the store's ---------------------------------------

TEST(StoreSave, AnImageOfAnotherSizeTakesTheSameRoad) {
    std::vector<uint8_t> settings(328);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        settings[i] = static_cast<uint8_t>(i * 7);
    }
    for (const TemporaryKind kind : {TemporaryKind::Unnamed, TemporaryKind::Named}) {
        TempFolder folder;
        const fs::path file = folder / "instellingen.cfg";
        WriteBytes(file, std::vector<uint8_t>(StoreFileSize, 1));  // another size: replaced
        EXPECT_EQ(WriteImageFile(file, settings, kind).Outcome, WriteOutcome::Written);
        std::vector<uint8_t> read(settings.size());
        ASSERT_TRUE(ReadImageFile(file, read));
        EXPECT_EQ(read, settings);
        std::vector<uint8_t> wrongSize(settings.size() + 1);
        EXPECT_FALSE(ReadImageFile(file, wrongSize));
        EXPECT_THAT(folder.Names(), ElementsAre("instellingen.cfg"));
    }
}

// Root saving in a player's folder leaves the file the player's own, or the
// player could never save again.
TEST(StoreSave, RootKeepsTheOwnerOfTheFileItReplaces) {
    std::string whyNot;
    const std::optional<TestUser> user = test_support::UnprivilegedUser(whyNot);
    if (::geteuid() != 0 || !user) {
        GTEST_SKIP() << (::geteuid() != 0 ? "not running as root" : whyNot);
    }
    TempFolder folder;
    const fs::path file = folder / std::string(StoreFileName);
    WriteBytes(file, OldImage());
    test_support::HandOver(folder.Path(), *user);
    ASSERT_EQ(SaveStore(PlayedStore(), file), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user->Uid);
    EXPECT_EQ(info.st_gid, user->Gid);
    EXPECT_EQ(ReadBytes(file), NewImage());
}

}  // namespace
}  // namespace zandvonk
