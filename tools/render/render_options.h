#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zandvonk::render_tool {

// Which of the sample game's focus rings to draw: none (no sample game), all
// three at once, or the one ring the game itself would show.
enum class FocusRings : uint8_t {
    None,
    All,
    Covered,
    Numbered,
    Flagged,
};

struct RenderOptions {
    bool help = false;
    std::string storePath;
    int slot = 0;  // 1..3
    std::string outPath;
    // Every cell covered, every cell opened, a won game (the safe cells
    // opened and every mine flagged), or a lost game with every kind of cell.
    enum class Opened { None, All, Won, Lost };
    Opened open = Opened::None;
    uint32_t minesSeed = 1;
    int clock = 0;  // 0..999
    FocusRings focus = FocusRings::None;
};

extern const char* const Usage;

// Fills options or returns what is wrong with the arguments.
std::optional<std::string> ParseOptions(std::span<char* const> args, RenderOptions& options);

}  // namespace zandvonk::render_tool
