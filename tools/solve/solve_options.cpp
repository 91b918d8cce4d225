#include "solve/solve_options.h"

#include <string_view>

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
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            return std::nullopt;
        }
        if (name == "--without-guessing") {
            options.withoutGuessing = true;
            continue;
        }
        if (name != "--store" && name != "--slot" && name != "--mines-seed") {
            return "unknown argument '" + std::string(name) + "'";
        }
        if (i + 1 >= args.size()) {
            return std::string(name) + " needs a value";
        }
        const std::string_view value = args[++i];
        if (name == "--store") {
            options.storePath = value;
        } else if (name == "--slot") {
            if (auto error = ParseSlot(value, options.slot)) {
                return error;
            }
        } else if (auto error = ParseMinesSeed(value, options.minesSeed)) {
            return error;
        }
    }
    if (options.storePath.empty()) {
        return std::string("--store is required");
    }
    if (options.slot == 0) {
        return std::string("--slot is required");
    }
    return std::nullopt;
}

}  // namespace zandvonk::solve_tool
