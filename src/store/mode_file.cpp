#include "store/mode_file.h"

#include <array>
#include <cstdint>

#include "store/store_check.h"

namespace zandvonk {

namespace {

using ModeImage = std::array<uint8_t, ModeFileSize>;

// The record as read, made safe to index with; std::nullopt when the file
// cannot be used.
std::optional<ModeRecord> ReadModeFile(const std::filesystem::path& path) {
    ModeImage image;
    if (!ReadImageFile(path, image)) {
        return std::nullopt;
    }
    std::optional<ModeRecord> mode = ReadModeImage(image);
    if (mode) {
        CheckScoreNames(mode->Scores);
    }
    return mode;
}

}  // namespace

std::filesystem::path ModeFileBeside(const std::filesystem::path& storePath) {
    return storePath.parent_path() / ModeFileName;
}

void LoadModeFile(ModeRecord& mode, const std::filesystem::path& path) {
    if (const std::optional<ModeRecord> read = ReadModeFile(path)) {
        mode = *read;
        return;
    }
    SetModeDefaults(mode);
}

std::optional<ScoreList> ReadStoredModeScores(const std::filesystem::path& path) {
    if (const std::optional<ModeRecord> read = ReadModeFile(path)) {
        return read->Scores;
    }
    return std::nullopt;
}

WriteResult WriteModeFile(const ModeRecord& mode, const std::filesystem::path& path,
                          TemporaryKind kind) {
    ModeImage image;
    WriteModeImage(mode, image);
    return WriteImageFile(path, image, kind);
}

}  // namespace zandvonk
