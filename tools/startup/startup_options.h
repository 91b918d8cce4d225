/*
 * Carries the timer's usage text and its parsed arguments, with the outcome as flags in the struct
 * rather than a separate error.
 */
#pragma once

#include <string>

namespace zandvonk {

inline constexpr const char* StartupUsage =
    "usage: zandvonk-startup --program PATH [--store FILE] [--runs N] | --help\n"
    "  Starts the game N times (default 30) on the display in DISPLAY, each in an\n"
    "  empty folder (with a copy of FILE as its zandvonk.cfg when given), and\n"
    "  prints the median, p90, fastest and slowest time to the window.\n";

struct StartupOptions {
    std::string program;
    std::string storePath;  // empty: start without a store file
    int runs = 30;
    bool help = false;
    // Stays false for help too, so callers must test help first.
    bool valid = false;
};

StartupOptions ParseStartupOptions(int argc, char** argv);

}  // namespace zandvonk
