#pragma once

#include <optional>
#include <string>

namespace zandvonk {

// The launcher starts the game in a per-user data folder. When that folder
// cannot be made, or is not the player's alone, it starts the game in a new
// temporary folder instead, or where it was itself started when none can be
// made. It names the folder it did not use in ZANDVONK_NO_DATA_FOLDER, and
// the temporary folder, when there is one, in ZANDVONK_TEMPORARY_FOLDER, so
// that the game can say so in its own error box: started from the desktop
// menu, nobody sees the launcher's standard error.
inline constexpr const char* NoDataFolderVariable = "ZANDVONK_NO_DATA_FOLDER";
inline constexpr const char* TemporaryFolderVariable = "ZANDVONK_TEMPORARY_FOLDER";

// The text for the player when the launcher left that word, naming the
// working directory, which is where this run keeps its files; std::nullopt
// otherwise. The variables are taken away, so that nothing the game starts
// inherits them.
std::optional<std::string> TakeLauncherNotice();

}  // namespace zandvonk
