// The word the launcher leaves for the game when it could not make the data
// folder: read once, taken away, and turned into the player's text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "ui/launcher_notice.h"

namespace zandvonk {
namespace {

TEST(LauncherNotice, NamesBothFoldersAndIsTakenAway) {
    ::setenv(NoDataFolderVariable, "/nergens/.local/share/zandvonk", 1);
    const std::optional<std::string> notice = TakeLauncherNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_NE(notice->find("De map /nergens/.local/share/zandvonk kon niet worden aangemaakt."),
              std::string::npos)
        << *notice;
    EXPECT_NE(notice->find(std::filesystem::current_path().string()), std::string::npos) << *notice;
    EXPECT_EQ(::getenv(NoDataFolderVariable), nullptr) << "inherited by what the game starts";
    EXPECT_EQ(TakeLauncherNotice(), std::nullopt) << "said once";
}

TEST(LauncherNotice, NothingToSayWithoutTheWordOrWithAnEmptyOne) {
    ::unsetenv(NoDataFolderVariable);
    EXPECT_EQ(TakeLauncherNotice(), std::nullopt);
    ::setenv(NoDataFolderVariable, "", 1);
    EXPECT_EQ(TakeLauncherNotice(), std::nullopt);
    EXPECT_EQ(::getenv(NoDataFolderVariable), nullptr);
}

}  // namespace
}  // namespace zandvonk
