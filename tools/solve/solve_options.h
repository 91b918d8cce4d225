#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zandvonk::solve_tool {

struct SolveOptions {
    bool help = false;
    std::string storePath;
    int slot = 0;  // 1..3
    uint32_t minesSeed = 1;
    bool withoutGuessing = false;
};

extern const char* const Usage;

// Fills options or returns what is wrong with the arguments.
std::optional<std::string> ParseOptions(std::span<char* const> args, SolveOptions& options);

}  // namespace zandvonk::solve_tool
