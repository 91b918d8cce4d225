/*
 * Parses the startup timer's arguments through the shared option table and folds every outcome
 * into the returned struct's help and valid flags.
 */
#include "startup/startup_options.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/option_table.h"
#include "common/whole_number.h"

namespace zandvonk {

StartupOptions ParseStartupOptions(int argc, char** argv) {
    StartupOptions options;
    const tools::Option table[] = {
        {"--program", false, tools::KeepText(options.program)},
        {"--store", false, tools::KeepText(options.storePath)},
        {"--runs", false,
         [&](std::string_view value) -> std::optional<std::string> {
             // The parse must come first, since the range tests read the number it stores: 0 and
             // 10001 both get the message.
             if (!tools::ParseWhole(value, options.runs) || options.runs < 1 ||
                 options.runs > 10000) {
                 return "--runs takes a whole number 1..10000";
             }
             return std::nullopt;
         }},
    };
    // Skips the program name; with argc 0 the length stays 0 instead of -1 wrapping to a huge
    // size.
    const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    const std::optional<std::string> error =
        tools::ReadOptions(args, table, options.help, tools::AfterHelp::Stop);
    options.valid = !options.help && !error && !options.program.empty();
    return options;
}

}  // namespace zandvonk
