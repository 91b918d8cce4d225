#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "model/statistics_record.h"
#include "store/file_lock.h"
#include "store/image_file.h"

namespace zandvonk {

// The statistics of the games played in a folder, beside the store file.
inline constexpr std::string_view StatisticsFileName = "zandvonk-statistieken.cfg";

std::filesystem::path StatisticsFileBeside(const std::filesystem::path& storePath);

// What a folder's statistics file holds, read as untrusted input.
struct StatisticsFileContent {
    // False when there is a file that is not ours to write: another size,
    // other letters, a later version, or one that cannot be read (rules of
    // ReadImageFile). A missing file is writable and counts from zeros.
    bool Writable = true;
    // The counts; zeros for a missing file and for one that is not writable,
    // and for each mode whose counts cannot have come from counting games
    // (IsSound), the other mode's counts kept.
    StatisticsRecord Record;
    // Record holds counts read from the file (in one mode at least).
    bool FromFile = false;
};

StatisticsFileContent ReadStatisticsFile(const std::filesystem::path& path);

// One change of the file, made under the folder's lock so that games in the
// same folder add up instead of writing over each other (UpdateImageFile):
// the file is read as ReadStatisticsFile reads it, change applied to what was
// read, and the result written. A file that is not writable is left alone
// (LeftAlone) and change does not run. record is what the file holds
// afterwards when it was written. The lock is waited for as wait allows.
WriteResult UpdateStatisticsFile(const std::filesystem::path& path,
                                 const std::function<void(StatisticsRecord&)>& change,
                                 StatisticsRecord& record, const LockWait& wait = {});

}  // namespace zandvonk
