// The help's technical page tells a player with only the source how to get
// the game and where its files are: the commands and paths it names must be
// the Makefile's and the installation's, and throwing the files away must
// wait for the game to close, or the game writes them back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ui/help/help_pages.h"

namespace zandvonk {
namespace {

std::string TechnicalPage() {
    std::string text;
    for (const char* line : HelpPages[3]) {
        text += line;
        text += ' ';
    }
    return text;
}

TEST(TechnicalHelpPage, NamesTheCommandsAndPathsThereAre) {
    const std::string page = TechnicalPage();
    std::ifstream makefile(ZANDVONK_MAKEFILE);
    std::stringstream targets;
    targets << makefile.rdbuf();
    for (const char* target : {"deb", "run"}) {
        SCOPED_TRACE(target);
        EXPECT_NE(page.find("'make " + std::string(target) + "'"), std::string::npos) << page;
        EXPECT_NE(targets.str().find("\n" + std::string(target) + ": "), std::string::npos);
    }
    // `make deb` leaves the package in the tree `make run` builds.
    EXPECT_NE(page.find("'sudo apt install ./build-run/zandvonk_*.deb'"), std::string::npos)
        << page;
    EXPECT_NE(page.find("'/usr/" ZANDVONK_PROGRAM_DIR "/zandvonk'"), std::string::npos) << page;
    EXPECT_NE(page.find("'zandvonk'"), std::string::npos) << page;
}

TEST(TechnicalHelpPage, TheFilesGoOnlyOnceTheGameIsClosed) {
    const std::string page = TechnicalPage();
    const std::size_t start = page.find("Wil je helemaal opnieuw beginnen");
    ASSERT_NE(start, std::string::npos) << page;
    const std::size_t close = page.find("sluit dan eerst het spel af", start);
    const std::size_t away = page.find(" weg.", start);
    ASSERT_NE(away, std::string::npos) << page;
    EXPECT_LT(close, away) << page;
}

}  // namespace
}  // namespace zandvonk
