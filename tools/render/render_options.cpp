/*
 * Turns the command line of the render tool into a RenderOptions. ParseOptions builds a table
 * whose entries each check one value and write it into the caller's struct, and ReadOptions walks
 * the arguments through it. Checks that concern the line as a whole, required options and options
 * that exclude each other, come after the walk, when the order of the arguments no longer matters.
 * An error comes back as text, which main prints above Usage.
 */
#include "render/render_options.h"

#include <string_view>

#include "common/option_table.h"
#include "common/slot_options.h"

namespace zandvonk::render_tool {

namespace {
// The most the three digits of the clock show.
constexpr int MaxClock = 999;
}  // namespace

// Printed on standard output for --help and on standard error after a bad argument. The defaults
// and ranges named here are repeated by hand, so a change to RenderOptions or to the checks below
// must be made here too.
const char* const Usage =
    "usage: zandvonk-render --store FILE --slot K --out FILE.png [--open all|won|lost]\n"
    "                       [--mines-seed N] [--clock N]\n"
    "                       [--focus sample|covered|numbered|flagged]\n"
    "\n"
    "Draws the whole window image (frame, counters, face and field) of the board\n"
    "in slot K of a store file and writes it as a PNG: a new game, with the\n"
    "counters 10 and 0 and the normal face, unless --open says otherwise.\n"
    "The background is the button colour of Qt's palette on the offscreen\n"
    "platform, as the game shows it there; on a desktop the game takes that\n"
    "desktop's colour instead.\n"
    "\n"
    "  --store FILE    a store file, e.g. one written by zandvonk-boards --store\n"
    "  --slot K        the board slot, 1..3; it must hold a board\n"
    "  --out FILE.png  the picture to write\n"
    "  --open all      draw every cell opened instead of covered\n"
    "  --open won      draw the game won: the safe cells opened, every mine\n"
    "                  flagged, the mine counter 0 and the won face\n"
    "  --open lost     draw the game lost, with every kind of cell: the first\n"
    "                  mine exploded, the second flagged, the others shown, a\n"
    "                  wrong flag and a question mark on the first two safe\n"
    "                  cells, the rest opened, and the lost face\n"
    "  --mines-seed N  seed of the ten mines whose counts the opened cells show,\n"
    "                  0..4294967295 (default 1)\n"
    "  --clock N       the seconds the clock shows, 0..999 (default 0)\n"
    "  --focus sample  draw a game under way instead (the corner cell opened, the\n"
    "                  first mine beside a number flagged) with the keyboard's\n"
    "                  focus ring on a covered, a numbered and the flagged cell,\n"
    "                  which are printed; the game shows one ring at a time\n"
    "  --focus covered, --focus numbered, --focus flagged\n"
    "                  the same game with the one ring the game would show on\n"
    "                  that cell\n";

using tools::ParseMinesSeed;
using tools::ParseSlot;

// Values are stored as they are read, so after an error options may be partly filled. An option
// given twice keeps its last value.
std::optional<std::string> ParseOptions(std::span<char* const> args, RenderOptions& options) {
    // The entries hold references into options, so the table must not outlive this call.
    const tools::Option table[] = {
        {"--store", false, tools::KeepText(options.storePath)},
        {"--slot", false, [&](std::string_view value) { return ParseSlot(value, options.slot); }},
        {"--out", false, tools::KeepText(options.outPath)},
        {"--open", false,
         [&](std::string_view value) -> std::optional<std::string> {
             // The match is exact, so "Won" is refused. Opened::None has no word of its own: it
             // means that --open was not given.
             if (value == "all") {
                 options.open = RenderOptions::Opened::All;
             } else if (value == "won") {
                 options.open = RenderOptions::Opened::Won;
             } else if (value == "lost") {
                 options.open = RenderOptions::Opened::Lost;
             } else {
                 return "--open takes 'all', 'won' or 'lost', not '" + std::string(value) + "'";
             }
             return std::nullopt;
         }},
        {"--mines-seed", false,
         [&](std::string_view value) { return ParseMinesSeed(value, options.minesSeed); }},
        {"--clock", false,
         [&](std::string_view value) -> std::optional<std::string> {
             // ParseWhole refuses text with anything left over, such as "12s". "1000" does parse
             // and is already in options.clock when the range check refuses it.
             if (!tools::ParseWhole(value, options.clock) || options.clock < 0 ||
                 options.clock > MaxClock) {
                 return "--clock takes 0..999, not '" + std::string(value) + "'";
             }
             return std::nullopt;
         }},
        {"--focus", false,
         [&](std::string_view value) -> std::optional<std::string> {
             if (value == "sample") {
                 // The word "sample" stands for all three rings at once; the other words pick one
                 // ring of the same game.
                 options.focus = FocusRings::All;
             } else if (value == "covered") {
                 options.focus = FocusRings::Covered;
             } else if (value == "numbered") {
                 options.focus = FocusRings::Numbered;
             } else if (value == "flagged") {
                 options.focus = FocusRings::Flagged;
             } else {
                 return "--focus takes 'sample', 'covered', 'numbered' or 'flagged', not '" +
                        std::string(value) + "'";
             }
             return std::nullopt;
         }},
    };
    // With Stop, nothing after --help is read: "--help --bogus" succeeds, while "--bogus --help"
    // fails on the first argument.
    if (auto error = tools::ReadOptions(args, table, options.help, tools::AfterHelp::Stop)) {
        return error;
    }
    // Has to come before the checks for required options, or --help alone would be answered with
    // "--store is required".
    if (options.help) {
        return std::nullopt;
    }
    // Empty stands for not given, so an empty file name on the command line gets this error as
    // well.
    if (options.storePath.empty()) {
        return std::string("--store is required");
    }
    // 0 can only mean that the option was missing, since ParseSlot refuses values below 1; "--slot
    // 0" has already failed there with its own message.
    if (options.slot == 0) {
        return std::string("--slot is required");
    }
    if (options.outPath.empty()) {
        return std::string("--out is required");
    }
    // Both fields start as None, so this fires only when both options were given, in either order.
    // "--focus sample" with "--open won" is refused, as each sets up the cells in its own way.
    if (options.open != RenderOptions::Opened::None && options.focus != FocusRings::None) {
        return std::string("--open and --focus draw different games");
    }
    return std::nullopt;
}

}  // namespace zandvonk::render_tool
