#include "store/mode_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "store/link_chain.h"
#include "store/locked_update.h"
#include "store/posix_file.h"
#include "store/score_check.h"

namespace zandvonk {

namespace {

using ModeImage = std::array<uint8_t, ModeFileSize>;

// The record an image holds, made safe to index with; std::nullopt when it
// is not a mode file of ours.
std::optional<ModeRecord> CheckedMode(const ModeImage& image) {
    std::optional<ModeRecord> mode = ReadModeImage(image);
    if (mode) {
        CheckScores(mode->Scores);
    }
    return mode;
}

// The record as read; std::nullopt when the file cannot be used.
std::optional<ModeRecord> ReadModeFile(const std::filesystem::path& path) {
    ModeImage image;
    if (!ReadImageFile(path, image)) {
        return std::nullopt;
    }
    return CheckedMode(image);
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

bool IsNewerModeFile(const std::filesystem::path& path) {
    // Non-blocking, so that a special file in its place cannot hang the game;
    // through the links a write would follow only, as the read.
    const LinkChainEnd end = FollowLinks(path);
    if (end.Verdict != LinkVerdict::Followed) {
        return false;
    }
    FileHandle file(OpenFile(end.File, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
    struct stat info {};
    std::array<uint8_t, mode_offset::Version + 1> head{};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !ReadAll(file.Get(), head)) {
        return false;
    }
    return std::equal(ModeMagic.begin(), ModeMagic.end(), head.begin() + mode_offset::Magic) &&
           head[mode_offset::Version] > ModeVersion;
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

WriteResult UpdateModeFile(const std::filesystem::path& path, const ModeChange& change,
                           const LockWait& wait) {
    ModeImage image{};
    return UpdateImageFile(
        path, image,
        [&](bool read) {
            std::optional<ScoreList> scoresRead;
            if (read) {
                if (const std::optional<ModeRecord> mode = CheckedMode(image)) {
                    scoresRead = mode->Scores;
                }
            }
            ModeRecord record;
            if (!change(scoresRead, record)) {
                return false;
            }
            WriteModeImage(record, image);
            return true;
        },
        {}, TemporaryKind::Unnamed, wait);
}

}  // namespace zandvonk
