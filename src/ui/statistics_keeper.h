#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/counted_game.h"
#include "model/statistics_record.h"

namespace zandvonk {

// The statistics file of one running game. Every counted game is added to
// the file at once, under the folder's lock, so games started in the same
// folder add up. When the file cannot take it (not ours, a folder that takes
// no file, a failed write) the game is still counted here, so this run's
// games show in the dialog all the same.
class StatisticsKeeper {
public:
    explicit StatisticsKeeper(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }
    const StatisticsRecord& Record() const { return record_; }

    // The counts in the file, or zeros.
    void Load();
    // What other games have added since, when the file holds our counts;
    // else the counts stay as they are.
    void Refresh();
    // Each returns the system's text for the error when the write failed.
    std::optional<std::string> Count(const CountedGame& game);
    // Both modes back to zero.
    std::optional<std::string> Reset();

private:
    std::optional<std::string> Change(const std::function<void(StatisticsRecord&)>& change);

    std::filesystem::path path_;
    StatisticsRecord record_;
};

}  // namespace zandvonk
