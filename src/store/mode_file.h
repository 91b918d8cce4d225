#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "model/mode_record.h"
#include "store/file_lock.h"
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

// Makes from the best times in the mode file (std::nullopt when the file
// cannot be used) the whole record the file is to hold, or returns false to
// leave the file as it is.
using ModeChange =
    std::function<bool(const std::optional<ScoreList>& scoresRead, ModeRecord& record)>;

// One change of the mode file under the folder's lock (UpdateImageFile): the
// file is read under the rules of LoadModeFile, change makes the record from
// what was read, and the record is written as WriteModeFile writes it. The
// lock is waited for as wait allows.
WriteResult UpdateModeFile(const std::filesystem::path& path, const ModeChange& change,
                           const LockWait& wait = {});

}  // namespace zandvonk
