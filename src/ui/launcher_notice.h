#pragma once

#include <optional>
#include <string>

namespace zandvonk {

// The launcher starts the game in a per-user data folder. When that folder
// cannot be made (no home folder, a home that cannot be written), it starts
// the game in a temporary folder instead and names the folder it could not
// make in ZANDVONK_NO_DATA_FOLDER, so that the game can say so in its own
// error box: started from the desktop menu, nobody sees the launcher's
// standard error.
inline constexpr const char* NoDataFolderVariable = "ZANDVONK_NO_DATA_FOLDER";

// The text for the player when the launcher left that word, in the working
// directory, which is where this run keeps its files; std::nullopt
// otherwise. The variable is taken away, so that nothing the game starts
// inherits it.
std::optional<std::string> TakeLauncherNotice();

}  // namespace zandvonk
