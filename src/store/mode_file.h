#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "model/mode_record.h"
#include "store/image_file.h"

namespace zandvonk {

// The file of the mode "Zonder gokken", which lives beside the store file.
inline constexpr std::string_view ModeFileName = "zandvonk-zondergokken.cfg";

// The mode file in the folder of the store file at storePath.
std::filesystem::path ModeFileBeside(const std::filesystem::path& storePath);

// Fills mode from the file at path, or with the defaults (the mode off, ten
// default entries) when the file cannot be used: missing, not usable under
// the rules of ReadImageFile, of any size other than 328 bytes, or with
// other letters or another version. Never reports anything. A name length
// above 24 is cut to 24.
void LoadModeFile(ModeRecord& mode, const std::filesystem::path& path);

// True when the file at path is a mode file of a later version than this
// program's: our letters and a higher version byte, whatever its size. Such a
// file is read as the defaults and never written, so a newer game's file
// survives a run of an older one.
bool IsNewerModeFile(const std::filesystem::path& path);

// The best times of the mode file at path, read under the same rules;
// std::nullopt when the file cannot be used.
std::optional<ScoreList> ReadStoredModeScores(const std::filesystem::path& path);

// Writes the 328-byte image of mode to the file at path, in the ways of
// WriteImageFile.
WriteResult WriteModeFile(const ModeRecord& mode, const std::filesystem::path& path,
                          TemporaryKind kind = TemporaryKind::Unnamed);

}  // namespace zandvonk
