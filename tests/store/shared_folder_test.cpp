// Saving in a sticky, world-writable folder that several users share (/tmp,
// a shared games folder): links planted there by another user, a file of
// someone else's that may be written but not replaced. And kills during a
// write in place, which such a file (or a read-only folder) needs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "child_run.h"
#include "model/store_image.h"
#include "store/file_lock.h"
#include "store/link_chain.h"
#include "store/mode_file.h"
#include "store/statistics_file.h"
#include "store/store_file.h"
#include "store/store_keeper.h"
#include "store_fixtures.h"
#include "support/held_in_child.h"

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

namespace fs = std::filesystem;

// A save's error as the child reports it back.
std::string Described(const SaveError& error) {
    switch (error.What) {
        case SaveError::Kind::System:
            return "system: " + error.SystemText;
        case SaveError::Kind::LockBusy:
            return "lock busy";
        case SaveError::Kind::RefusedLink:
            return "refused link " + error.Link.string();
    }
    return "unknown";
}

std::string SaveReport(const fs::path& file) {
    const std::optional<SaveError> error = SaveStore(PlayedStore(), file);
    return error ? "error: " + Described(*error) : "nothing reported";
}

ino_t InodeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

constexpr fs::perms SharedFolder = fs::perms::all | fs::perms::sticky_bit;
constexpr fs::perms GroupFolder = fs::perms::owner_all | fs::perms::group_all;
constexpr fs::perms PrivateFolder = fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec;

// Root and an ordinary user, or the reason the test cannot have both.
std::optional<TestUser> OtherUser(std::string& whyNot) {
    if (::geteuid() != 0) {
        whyNot = "not running as root: only root can set up another user's link";
        return std::nullopt;
    }
    return test_support::UnprivilegedUser(whyNot);
}

// --- Links planted by another user ------------------------------------------

enum class Owner { Game, Other };

struct PlantedLinkCase {
    const char* name;
    fs::perms mode;     // of the shared folder
    Owner folderOwner;  // of the shared folder
    Owner linkOwner;    // of zandvonk.cfg, a link to root's own file
    bool dangling;      // the file it names does not exist yet
    bool followed;      // as the kernel's rule has it
};

// Root's game saves into a shared folder where "zandvonk.cfg" is a link to a
// file of root's elsewhere. In a sticky folder the kernel would follow a link
// only when it is the follower's or the folder owner's; the save follows the
// same rule, whatever the system's setting. In a folder that others may
// write without the sticky bit anyone may have put the link there, folder
// owner or not, so only the follower's own is followed.
TEST(SharedFolder, ALinkIsFollowedOnlyWhereNoOtherUserCouldHavePutIt) {
    std::string whyNot;
    const std::optional<TestUser> other = OtherUser(whyNot);
    if (!other) {
        GTEST_SKIP() << whyNot;
    }
    const PlantedLinkCase cases[] = {
        {"AnotherUsersLink", SharedFolder, Owner::Game, Owner::Other, false, false},
        {"AnotherUsersDanglingLink", SharedFolder, Owner::Game, Owner::Other, true, false},
        {"TheGameUsersOwnLink", SharedFolder, Owner::Game, Owner::Game, false, true},
        {"TheGameUsersOwnDanglingLink", SharedFolder, Owner::Game, Owner::Game, true, true},
        {"TheFolderOwnersLink", SharedFolder, Owner::Other, Owner::Other, false, true},
        {"AnotherUsersLinkInAFolderWithoutTheStickyBit", fs::perms::all, Owner::Game, Owner::Other,
         false, false},
        {"TheFolderOwnersLinkInAFolderWithoutTheStickyBit", fs::perms::all, Owner::Other,
         Owner::Other, false, false},
        {"AnotherUsersLinkInAFolderTheGroupMayWrite", GroupFolder, Owner::Game, Owner::Other, true,
         false},
        {"TheGameUsersOwnLinkInAFolderWithoutTheStickyBit", fs::perms::all, Owner::Other,
         Owner::Game, false, true},
        {"AnotherUsersLinkInAFolderOnlyItsOwnerMayWrite", PrivateFolder, Owner::Game, Owner::Other,
         false, true},
        {"TheFolderOwnersLinkInAFolderOnlyTheyMayWrite", PrivateFolder, Owner::Other, Owner::Other,
         false, true},
    };
    for (const PlantedLinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder shared;
        TempFolder own;  // root's, 0700
        const fs::path precious = own / "precious";
        const std::vector<uint8_t> preciousBytes = {'g', 'e', 'h', 'e', 'i', 'm'};
        if (!c.dangling) {
            WriteBytes(precious, preciousBytes);
        }
        const fs::path link = shared / std::string(StoreFileName);
        fs::create_symlink(precious, link);
        if (c.folderOwner == Owner::Other) {
            ASSERT_EQ(::lchown(shared.Path().c_str(), other->Uid, other->Gid), 0);
        }
        if (c.linkOwner == Owner::Other) {
            ASSERT_EQ(::lchown(link.c_str(), other->Uid, other->Gid), 0);
        }
        fs::permissions(shared.Path(), c.mode);

        const ChildResult result = RunInChild([&] { return SaveReport(link); });
        ASSERT_TRUE(result.Finished) << result.Text;

        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), precious);
        EXPECT_THAT(shared.Names(), ElementsAre(std::string(StoreFileName)));
        if (c.followed) {
            EXPECT_EQ(result.Text, "nothing reported");
            EXPECT_EQ(ReadBytes(precious), FileImage(PlayedStore()));
        } else {
            EXPECT_EQ(result.Text, "error: " + Described(SaveError::RefusedLink(link)));
            if (c.dangling) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(precious)));
            } else {
                EXPECT_EQ(ReadBytes(precious), preciousBytes);
            }
        }
    }
}

// --- Another user's file in a shared folder ---------------------------------

// In a sticky folder only the owner of a file (or of the folder) may rename
// over it, but a file left writable for everyone may still be written: the
// save writes it in place, as in a folder that takes no new file.
TEST(SharedFolder, AWritableFileOfSomeoneElsesIsWrittenInPlace) {
    std::string whyNot;
    const std::optional<TestUser> user = test_support::UnprivilegedUser(whyNot);
    if (!user) {
        GTEST_SKIP() << whyNot;
    }
    if (::geteuid() != 0) {
        GTEST_SKIP() << "not running as root: the file must be another user's";
    }
    TempFolder shared;
    const fs::path file = shared / std::string(StoreFileName);
    WriteBytes(file, OldImage());
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    fs::permissions(shared.Path(), SharedFolder);
    const ino_t inode = InodeOf(file);

    const ChildResult result = RunInChild([&] { return SaveReport(file); }, user, shared.Path());
    if (result.Skipped) {
        GTEST_SKIP() << result.Text;
    }
    ASSERT_TRUE(result.Finished) << result.Text;
    EXPECT_EQ(result.Text, "nothing reported");
    EXPECT_EQ(ReadBytes(file), FileImage(PlayedStore()));
    EXPECT_EQ(InodeOf(file), inode);
    EXPECT_THAT(shared.Names(), ElementsAre(std::string(StoreFileName)));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 0u) << "still root's file";
}

// --- Reads through another user's link --------------------------------------

// The link a save refuses is not read either: another user's link to a file
// of the player's would have the game take that file as its own. It reads as
// no file, and the save that follows says why it writes nothing.
TEST(SharedFolder, ALinkTheSaveRefusesIsNotReadEither) {
    std::string whyNot;
    const std::optional<TestUser> other = OtherUser(whyNot);
    if (!other) {
        GTEST_SKIP() << whyNot;
    }
    TempFolder shared;
    TempFolder own;  // root's, 0700
    const fs::path store = shared / std::string(StoreFileName);
    const fs::path mode = ModeFileBeside(store);
    const fs::path statistics = StatisticsFileBeside(store);
    // The player's own files elsewhere, each of the size and form it takes.
    const fs::path ownStore = own / std::string(StoreFileName);
    const fs::path ownMode = ModeFileBeside(ownStore);
    const fs::path ownStatistics = StatisticsFileBeside(ownStore);
    ASSERT_EQ(SaveStore(PlayedStore(), ownStore), std::nullopt);
    ModeRecord ownModeRecord;
    SetModeDefaults(ownModeRecord);
    ownModeRecord.WithoutGuessing = true;
    ownModeRecord.Scores = PlayedStore().Scores;
    ASSERT_EQ(WriteModeFile(ownModeRecord, ownMode).Outcome, WriteOutcome::Written);
    StatisticsRecord ownCounts;
    ASSERT_EQ(UpdateStatisticsFile(
                  ownStatistics,
                  [](StatisticsRecord& r) {
                      r.Normal = {9, 3, 1, 2, 77};
                  },
                  ownCounts)
                  .Outcome,
              WriteOutcome::Written);
    const std::vector<uint8_t> ownBytes[] = {ReadBytes(ownStore), ReadBytes(ownMode),
                                             ReadBytes(ownStatistics)};
    for (const auto& [link, target] : {std::pair{store, ownStore}, std::pair{mode, ownMode},
                                       std::pair{statistics, ownStatistics}}) {
        fs::create_symlink(target, link);
        ASSERT_EQ(::lchown(link.c_str(), other->Uid, other->Gid), 0);
    }
    fs::permissions(shared.Path(), SharedFolder);

    TStoreRecord loaded;
    LoadStore(loaded, store);
    TStoreRecord defaults;
    SetStoreDefaults(defaults);
    EXPECT_EQ(loaded.Scores, defaults.Scores) << "the store was read through the link";
    EXPECT_EQ(ReadStoredScores(store), std::nullopt);
    ModeRecord loadedMode;
    LoadModeFile(loadedMode, mode);
    EXPECT_FALSE(loadedMode.WithoutGuessing) << "the mode was read through the link";
    EXPECT_EQ(ReadStoredModeScores(mode), std::nullopt);
    const StatisticsFileContent counts = ReadStatisticsFile(statistics);
    EXPECT_FALSE(counts.FromFile) << "the statistics were read through the link";
    EXPECT_EQ(counts.Record, StatisticsRecord{});

    // Read as missing, so the save goes on to the link, and refuses it aloud.
    StatisticsRecord after;
    const WriteResult counted = UpdateStatisticsFile(
        statistics, [](StatisticsRecord& r) { ++r.Normal.Played; }, after);
    EXPECT_EQ(counted.Outcome, WriteOutcome::Failed);
    EXPECT_EQ(counted.Error, SaveError::RefusedLink(statistics));
    EXPECT_EQ(SaveStore(PlayedStore(), store), SaveError::RefusedLink(store));
    EXPECT_EQ(ReadBytes(ownStore), ownBytes[0]);
    EXPECT_EQ(ReadBytes(ownMode), ownBytes[1]);
    EXPECT_EQ(ReadBytes(ownStatistics), ownBytes[2]);
}

// --- The lock, and another user -----------------------------------------------

// The folder's own flock taken as user, the way anyone who may read the
// folder could, and held until released.
void HoldFolderAs(const fs::path& folder, const TestUser& user,
                  const test_support::HeldInChild::Hold& hold) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(user.Gid, user.Gid, user.Gid) != 0 ||
        ::setresuid(user.Uid, user.Uid, user.Uid) != 0) {
        hold(false);
        return;
    }
    // Left open: the lock goes with the child.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    hold(fd >= 0 && ::flock(fd, LOCK_EX) == 0);
}

// Another user who may read the player's folder holds its flock for good: the
// player's saves neither wait for it nor go on unlocked, for the lock is a
// file of the player's that the other user cannot even open. Someone else's
// lock file, or a link in its place, is not used, and the folder's lock
// stands in; so it does in a folder that takes no new file.
TEST(SharedFolder, AnotherUserCannotHoldTheLock) {
    std::string whyNot;
    const std::optional<TestUser> other = OtherUser(whyNot);
    if (!other) {
        GTEST_SKIP() << whyNot;
    }
    TempFolder folder;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    const fs::path file = folder / std::string(StoreFileName);
    const fs::path lockFile = folder / std::string(LockFileName);
    ASSERT_EQ(SaveStore(PlayedStore(), file), std::nullopt);
    {
        const test_support::HeldInChild holder([&](const test_support::HeldInChild::Hold& hold) {
            HoldFolderAs(folder.Path(), *other, hold);
        });
        ASSERT_TRUE(holder.Holding());
        const auto before = std::chrono::steady_clock::now();
        {
            const FileLock lock(file, WaitAtMost(std::chrono::milliseconds(0)));
            EXPECT_TRUE(lock.Held()) << "another user holds the player's saves up";
            struct stat info {};
            ASSERT_EQ(::lstat(lockFile.c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_mode & 07777, 0600u);
            EXPECT_EQ(info.st_uid, ::geteuid());
            const ChildResult opened = RunInChild(
                [&] {
                    const int fd = ::open(lockFile.c_str(), O_RDONLY);
                    return fd < 0 ? std::string(std::strerror(errno)) : std::string("opened");
                },
                other);
            ASSERT_TRUE(opened.Finished) << opened.Text;
            EXPECT_EQ(opened.Text, std::strerror(EACCES));
        }
        StoreKeeper keeper(file);
        TStoreRecord store;
        keeper.Load(store);
        int32_t rank = 0;
        EXPECT_EQ(ErrorToTell(keeper.Save(store.Scores, store.Slots, rank)), std::nullopt);
        std::cout
            << "[ measure ] a lock and a save with another user holding the folder: "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count()
            << " s\n";
    }
    EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));

    // A lock file not to be trusted: the folder is locked instead, and what a
    // link names is never created.
    const fs::path elsewhere = folder / "elders";
    const auto othersFile = [&] {
        WriteBytes(lockFile, {});
        ASSERT_EQ(::lchown(lockFile.c_str(), other->Uid, other->Gid), 0);
    };
    const auto openToOthers = [&] {
        WriteBytes(lockFile, {});
        fs::permissions(lockFile,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    };
    const auto aLink = [&] { fs::create_symlink(elsewhere, lockFile); };
    for (const std::function<void()>& plant :
         std::vector<std::function<void()>>{othersFile, openToOthers, aLink}) {
        plant();
        {
            const FileLock lock(file, WaitAtMost(std::chrono::milliseconds(0)));
            EXPECT_TRUE(lock.Held());
            const int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "the folder is not locked";
            ::close(fd);
        }
        EXPECT_TRUE(fs::exists(fs::symlink_status(lockFile))) << "another's lock file removed";
        EXPECT_FALSE(fs::exists(fs::symlink_status(elsewhere)));
        fs::remove(lockFile);
    }

    // A folder that takes no new file (the other user's own, read-only)
    // still takes turns, by its own lock.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    test_support::HandOver(folder.Path(), *other);
    const ChildResult readOnly = RunInChild(
        [&] {
            const FileLock lock(file, WaitAtMost(std::chrono::milliseconds(0)));
            const int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const bool folderLocked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            return std::string(lock.Held() ? "held" : "not held") +
                   (folderLocked ? ", by the folder" : ", not by the folder") +
                   (fs::exists(fs::symlink_status(lockFile)) ? ", a lock file" : "");
        },
        other, folder.Path());
    ASSERT_TRUE(readOnly.Finished) << readOnly.Text;
    EXPECT_EQ(readOnly.Text, "held, by the folder");
}

// --- Kills during a write in place ------------------------------------------

// Whether the bytes of a store file could have come from one of images:
// every slot marked ready holds, whole, what one of them has ready in that
// slot, and the best times are one image's list. A torn write in place that
// loads as a board or a list mixed from two fails this.
bool IsSoundMixture(const std::vector<uint8_t>& now,
                    const std::vector<std::vector<uint8_t>>& images) {
    if (now.size() != StoreFileSize) {
        return false;
    }
    const auto sameRange = [&](const std::vector<uint8_t>& image, std::size_t from,
                               std::size_t to) {
        return std::equal(now.data() + from, now.data() + to, image.data() + from);
    };
    const bool scoresWhole = std::any_of(images.begin(), images.end(), [&](const auto& image) {
        return sameRange(image, store_offset::Scores, store_offset::Slots);
    });
    for (int s = 1; s <= SlotCount; ++s) {
        const std::size_t from = store_offset::Slot(s);
        if (now[from + minefield_offset::Ready] == 0) {
            continue;
        }
        const bool whole = std::any_of(images.begin(), images.end(), [&](const auto& image) {
            return image[from + minefield_offset::Ready] != 0 &&
                   sameRange(image, from, store_offset::Slot(s + 1));
        });
        if (!whole) {
            return false;
        }
    }
    return scoresWhole;
}

// A board that differs from the stored boards in every page of its image,
// so that a torn write shows wherever it tears.
TMinefield OtherBoard(int shift) {
    TMinefield board = test_support::StoredBoard(shift);
    for (int c = 1; c <= CellCount; ++c) {
        for (int v = 0; v < MaxVertices; ++v) {
            board.Polygons[c][v].X *= 0.5;
        }
    }
    for (int i = BorderTop; i <= CellCount; ++i) {
        for (int j = BorderTop; j <= CellCount; ++j) {
            board.Adjacent[i][j] = 1 - board.Adjacent[i][j];
        }
    }
    return board;
}

// An ordinary user's game saves two stores by turns, in place (its folder
// takes no new file), and is killed at random moments, a thousand times.
// The file may then hold part of one image and part of the other, but it is
// always a sound store: no board mixed from two, the times of one image.
TEST(SharedFolder, KillsDuringAWriteInPlaceLeaveASoundStore) {
    std::string whyNot;
    const std::optional<TestUser> user = test_support::UnprivilegedUser(whyNot);
    if (!user) {
        GTEST_SKIP() << whyNot;
    }
    TStoreRecord old = PlayedStore();
    old.Scores[1].SetName("oud");
    const TStoreRecord first = PlayedStore();
    TStoreRecord second = PlayedStore();
    second.Scores[1].SetName("tweede");
    second.Scores[2].Seconds = 48;
    for (int s = 1; s <= SlotCount; ++s) {
        second.Slots[s] = OtherBoard(s);
    }
    const std::vector<std::vector<uint8_t>> bytes = {FileImage(old), FileImage(first),
                                                     FileImage(second)};

    TempFolder folder;
    const fs::path file = folder / std::string(StoreFileName);
    WriteBytes(file, bytes[0]);
    test_support::HandOver(folder.Path(), *user);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const ino_t inode = InodeOf(file);

    const unsigned seed = 20261222;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    constexpr int Kills = 1000;
    int whole = 0;
    int soundMixtures = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 ||
                                     ::setresgid(user->Gid, user->Gid, user->Gid) != 0 ||
                                     ::setresuid(user->Uid, user->Uid, user->Uid) != 0)) {
                ::_exit(3);
            }
            for (int i = 0;; ++i) {
                SaveStore(i % 2 == 0 ? first : second, file);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child could not start";

        const std::vector<uint8_t> now = ReadBytes(file);
        if (std::find(bytes.begin(), bytes.end(), now) != bytes.end()) {
            ++whole;
            continue;
        }
        ASSERT_TRUE(IsSoundMixture(now, bytes))
            << "kill " << kill << " left an unsound store (seed " << seed << ")";
        ++soundMixtures;
    }
    std::cout << "[ measure ] " << Kills << " kills during writes in place: " << whole
              << " left one whole image, " << soundMixtures
              << " a sound mixture, 0 an unsound one\n";
    fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(InodeOf(file), inode) << "written in place, never replaced";
    EXPECT_THAT(folder.Names(), ElementsAre(std::string(StoreFileName)));
}

}  // namespace
}  // namespace zandvonk
