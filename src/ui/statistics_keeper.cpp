/*
 * Holds the counts in memory and sends each change through one path, Change, which hands the
 * update and record_ to the file first. Only when the file was not written is the update applied
 * to record_ here.
 */
#include "ui/statistics_keeper.h"

#include <utility>

#include "store/statistics_file.h"

namespace zandvonk {

StatisticsKeeper::StatisticsKeeper(std::filesystem::path path) : path_(std::move(path)) {}

void StatisticsKeeper::Load() {
    record_ = ReadStatisticsFile(path_).Record;
}

void StatisticsKeeper::Refresh() {
    const StatisticsFileContent content = ReadStatisticsFile(path_);
    if (content.FromFile) {
        record_ = content.Record;
    }
}

std::optional<std::string> StatisticsKeeper::Count(const CountedGame& game) {
    return Change([&](StatisticsRecord& record) { CountGame(record, game); });
}

std::optional<std::string> StatisticsKeeper::Reset() {
    return Change([](StatisticsRecord& record) { record = StatisticsRecord{}; });
}

std::optional<std::string> StatisticsKeeper::Change(
    const std::function<void(StatisticsRecord&)>& change) {
    const WriteResult result = UpdateStatisticsFile(path_, change, record_);
    if (result.Outcome == WriteOutcome::Written) {
        return std::nullopt;
    }
    // Done before the outcomes are told apart, so the game counts in this run with or without an
    // error to report.
    change(record_);
    if (result.Outcome == WriteOutcome::Failed) {
        return result.Error;
    }
    // An empty result thus does not prove that the file was written.
    return std::nullopt;
}

}  // namespace zandvonk
