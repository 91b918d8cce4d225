// The word the launcher leaves for the game when it had no data folder: read
// once, taken away, and turned into the player's text, which says where this
// run keeps its files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "ui/process/launcher_notice.h"

namespace zandvonk {
namespace {

struct NoticeCase {
    const char* name;
    const char* temporaryFolder;  // what the launcher made, nullptr for none
    const char* where;            // how the text names the working directory
};

TEST(LauncherNotice, NamesBothFoldersAndIsTakenAway) {
    const NoticeCase cases[] = {
        {"InATemporaryFolder", "/tmp/zandvonk.abc123", "in de tijdelijke map "},
        // No temporary folder could be made: the game plays where it was
        // started, and must not call that folder a temporary one.
        {"WhereItWasStarted", nullptr, "in de map "},
    };
    const std::string here = std::filesystem::current_path().string();
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv(NoDataFolderVariable, "/nergens/.local/share/zandvonk", 1);
        if (c.temporaryFolder != nullptr) {
            ::setenv(TemporaryFolderVariable, c.temporaryFolder, 1);
        }
        const std::optional<std::string> notice = TakeLauncherNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->rfind("De map /nergens/.local/share/zandvonk kon niet worden aangemaakt "
                                "of is niet alleen van jou",
                                0),
                  0u)
            << *notice;
        EXPECT_NE(notice->find(c.where + here), std::string::npos) << *notice;
        EXPECT_EQ(notice->find("in de tijdelijke map") != std::string::npos,
                  c.temporaryFolder != nullptr)
            << *notice;
        EXPECT_EQ(::getenv(NoDataFolderVariable), nullptr) << "inherited by what the game starts";
        EXPECT_EQ(::getenv(TemporaryFolderVariable), nullptr)
            << "inherited by what the game starts";
        EXPECT_EQ(TakeLauncherNotice(), std::nullopt) << "said once";
    }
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
