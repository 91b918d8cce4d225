#include "store/statistics_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <system_error>

#include "store/link_chain.h"
#include "store/locked_update.h"

namespace zandvonk {

namespace {

using StatisticsImage = std::array<uint8_t, StatisticsFileSize>;

// Something stands at path (a file of any kind, or a link to one), which
// only a file of ours may replace. A dangling link is nothing yet: the save
// creates the file it points to, as with the other files. Nor is a link that
// may not be followed: the write refuses it, and tells the player why.
bool SomethingAt(const std::filesystem::path& path) {
    if (FollowLinks(path).Verdict == LinkVerdict::Refused) {
        return false;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return status.type() != std::filesystem::file_type::not_found;
}

// The content of an image that was read whole, or of none (read false).
StatisticsFileContent ContentOf(bool read, const StatisticsImage& image,
                                const std::filesystem::path& path) {
    if (!read) {
        return {!SomethingAt(path), {}, false};
    }
    std::optional<StatisticsRecord> record = ReadStatisticsImage(image);
    if (!record) {
        return {false, {}, false};
    }
    // A mode's impossible counts are dropped whole, and the next count
    // replaces them; a fault in one mode costs the other nothing.
    bool fromFile = false;
    for (ModeStatistics* mode : {&record->Normal, &record->WithoutGuessing}) {
        if (IsSound(*mode)) {
            fromFile = true;
        } else {
            *mode = ModeStatistics{};
        }
    }
    return {true, *record, fromFile};
}

}  // namespace

std::filesystem::path StatisticsFileBeside(const std::filesystem::path& storePath) {
    return storePath.parent_path() / StatisticsFileName;
}

StatisticsFileContent ReadStatisticsFile(const std::filesystem::path& path) {
    StatisticsImage image{};
    const bool read = ReadImageFile(path, image);
    return ContentOf(read, image, path);
}

WriteResult UpdateStatisticsFile(const std::filesystem::path& path,
                                 const std::function<void(StatisticsRecord&)>& change,
                                 StatisticsRecord& record, const LockWait& wait) {
    StatisticsImage image{};
    StatisticsRecord changed;
    WriteResult result = UpdateImageFile(
        path, image,
        [&](bool read) {
            StatisticsFileContent content = ContentOf(read, image, path);
            if (!content.Writable) {
                return false;
            }
            change(content.Record);
            changed = content.Record;
            WriteStatisticsImage(changed, image);
            return true;
        },
        {}, TemporaryKind::Unnamed, wait);
    if (result.Outcome == WriteOutcome::Written) {
        record = changed;
    }
    return result;
}

}  // namespace zandvonk
