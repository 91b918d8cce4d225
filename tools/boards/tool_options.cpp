/*
 * Turns the command line of zandvonk-boards into a ToolOptions by way of a table that ReadOptions
 * walks. The function beside a name checks that option's value and stores it in the caller's
 * options, or returns the message for the user. Options can come in any order, and a repeated one
 * replaces the earlier value.
 */
#include "boards/tool_options.h"

#include <string_view>

#include "common/option_table.h"
#include "common/whole_number.h"

namespace zandvonk::boards_tool {

const char* const Usage =
    "usage: zandvonk-boards [--seed N] [--count K] [--out FILE] [--store FILE]\n"
    "\n"
    "Builds boards the way the game's generator does and reports, per board,\n"
    "the attempts and milliseconds it took (on standard error).\n"
    "\n"
    "  --seed N      random seed, 0..4294967295 (default: from the clock)\n"
    "  --count K     boards for --out, 1..100000 (default 1)\n"
    "  --out FILE    write K board images of 40288 bytes each, one after another\n"
    "  --store FILE  write a 121184-byte store file with three ready boards and\n"
    "                the default best times\n"
    "  --help        show this text\n"
    "\n"
    "With the same seed, --out and --store start with the same boards.\n";

using tools::ParseWhole;

namespace {

std::optional<std::string> TakeFileName(std::string_view name, std::string_view value,
                                        std::string& path) {
    // An empty path means "no such file wanted" in ToolOptions, so --out "" would otherwise be
    // ignored without a word.
    if (value.empty()) {
        return std::string(name) + " needs a file name";
    }
    path = value;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseOptions(std::span<char* const> args, ToolOptions& options) {
    const tools::Option table[] = {
        {"--seed", false,
         [&](std::string_view value) -> std::optional<std::string> {
             // The uint32_t sets the range: 4294967296 overflows it and "-1" is no unsigned
             // number, so ParseWhole refuses both.
             uint32_t seed = 0;
             if (!ParseWhole(value, seed)) {
                 return "--seed takes a whole number 0..4294967295, not '" + std::string(value) +
                        "'";
             }
             options.seed = seed;
             return std::nullopt;
         }},
        {"--count", false,
         [&](std::string_view value) -> std::optional<std::string> {
             int count = 0;
             if (!ParseWhole(value, count) || count < 1 || count > MaxCount) {
                 return "--count takes a whole number 1..100000, not '" + std::string(value) + "'";
             }
             options.count = count;
             return std::nullopt;
         }},
        {"--out", false,
         [&](std::string_view value) { return TakeFileName("--out", value, options.outPath); }},
        {"--store", false,
         [&](std::string_view value) { return TakeFileName("--store", value, options.storePath); }},
    };
    // With ReadOn, arguments after --help are still checked: "--help --count 0" returns the count
    // error rather than success.
    return tools::ReadOptions(args, table, options.help, tools::AfterHelp::ReadOn);
}

}  // namespace zandvonk::boards_tool
