#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zandvonk::boards_tool {

struct ToolOptions {
    bool help = false;
    std::optional<uint32_t> seed;  // none: from the clock
    int count = 1;
    std::string outPath;    // empty: no board images
    std::string storePath;  // empty: no store file
};

inline constexpr int MaxCount = 100000;

extern const char* const Usage;

// Fills `options` or returns what is wrong with the arguments.
std::optional<std::string> ParseOptions(std::span<char* const> args, ToolOptions& options);

}  // namespace zandvonk::boards_tool
