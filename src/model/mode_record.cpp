/*
 * Converts a ModeRecord to and from its fixed-size file image, leaving the score entries to the
 * store image's list functions. Reading checks the letters and version before it takes the option
 * or scores.
 */
#include "model/mode_record.h"

#include <algorithm>

#include "model/byte_image.h"

namespace zandvonk {

namespace off = mode_offset;

void SetModeDefaults(ModeRecord& mode) {
    mode.WithoutGuessing = false;
    ResetScores(mode.Scores);
}

void WriteModeImage(const ModeRecord& mode, std::span<uint8_t, ModeFileSize> out) {
    // Must come before the writes: nothing below touches bytes 6 and 7, so they would keep
    // whatever the caller's buffer held.
    std::fill(out.begin(), out.end(), uint8_t{0});
    ByteWriter w(out);
    w.PutBytes(off::Magic, ModeMagic);
    w.PutU8(off::Version, ModeVersion);
    w.PutU8(off::Option, mode.WithoutGuessing ? 1 : 0);
    WriteScoreListImage(mode.Scores, out.subspan<off::Scores, ScoreListImageSize>());
}

std::optional<ModeRecord> ReadModeImage(std::span<const uint8_t, ModeFileSize> in) {
    ByteReader r(in);
    std::array<uint8_t, ModeMagic.size()> magic{};
    r.GetBytes(off::Magic, magic);
    if (magic != ModeMagic || r.GetU8(off::Version) != ModeVersion) {
        return std::nullopt;
    }
    ModeRecord mode;
    mode.WithoutGuessing = r.GetU8(off::Option) == 1;
    mode.Scores = ReadScoreListImage(in.subspan<off::Scores, ScoreListImageSize>());
    return mode;
}

}  // namespace zandvonk
