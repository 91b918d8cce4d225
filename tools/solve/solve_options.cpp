/*
 * Turns the command line of the solve tool into a SolveOptions and holds the usage text. A table
 * ties each option name to a handler that writes straight into the caller's struct; the shared
 * reader runs over the arguments with it, and the checks for required options follow. The result
 * is empty on success and for help, otherwise the message to show.
 */
#include "solve/solve_options.h"

#include <string_view>

#include "common/option_table.h"
#include "common/slot_options.h"

namespace zandvonk::solve_tool {

const char* const Usage =
    "usage: zandvonk-solve --store FILE --slot K [--mines-seed N] [--without-guessing]\n"
    "\n"
    "Places the ten mines on the board in slot K of a store file as a new game\n"
    "places them, with the start cell kept free, and plays the game from that\n"
    "cell by reasoning alone: round after round, every cell that is safe in\n"
    "every placement agreeing with what is shown is opened. Prints three lines:\n"
    "the mines as 42 characters 0 or 1, cell 1 first; 'zonder gokken: ja' when\n"
    "that wins the game, else 'zonder gokken: nee'; and 'rondes: R', the rounds\n"
    "that opened cells after the start cell.\n"
    "\n"
    "  --store FILE        a store file, e.g. one written by zandvonk-boards --store\n"
    "  --slot K            the board slot, 1..3; it must hold a board\n"
    "  --mines-seed N      seed of the mine placement, 0..4294967295 (default 1)\n"
    "  --without-guessing  first search a placement as a new game without guessing\n"
    "                      does: placed again while it needs a guess, at most 2000\n"
    "                      times (the number tried goes to standard error)\n";

using tools::ParseMinesSeed;
using tools::ParseSlot;

std::optional<std::string> ParseOptions(std::span<char* const> args, SolveOptions& options) {
    // The handlers hold references to options, so the table must not outlive this call. The true
    // flag marks an option without a value, which is why that handler ignores its argument.
    const tools::Option table[] = {
        {"--store", false, tools::KeepText(options.storePath)},
        {"--slot", false, [&](std::string_view value) { return ParseSlot(value, options.slot); }},
        {"--mines-seed", false,
         [&](std::string_view value) { return ParseMinesSeed(value, options.minesSeed); }},
        {"--without-guessing", true,
         [&](std::string_view) -> std::optional<std::string> {
             options.withoutGuessing = true;
             return std::nullopt;
         }},
    };
    if (auto error = tools::ReadOptions(args, table, options.help, tools::AfterHelp::Stop)) {
        return error;
    }
    // Must come before the required checks, so that --help alone is not answered with a missing
    // --store.
    if (options.help) {
        return std::nullopt;
    }
    if (options.storePath.empty()) {
        return std::string("--store is required");
    }
    // The default 0 lies outside 1..3 and so stands for a slot that was not given.
    if (options.slot == 0) {
        return std::string("--slot is required");
    }
    return std::nullopt;
}

}  // namespace zandvonk::solve_tool
