#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zandvonk::tools {

// One option of a tool's command line. A flag stands alone; any other
// option takes the next argument as its value. Take records the value, or
// returns what is wrong with it.
struct Option {
    std::string_view name;
    bool flag = false;
    std::function<std::optional<std::string>(std::string_view value)> take;
};

// The take of an option whose value is kept as it is, such as a file name.
inline std::function<std::optional<std::string>(std::string_view)> KeepText(std::string& into) {
    return [&into](std::string_view value) -> std::optional<std::string> {
        into = value;
        return std::nullopt;
    };
}

// Whether the arguments after --help are still read (and can still be wrong).
enum class AfterHelp { Stop, ReadOn };

// Walks the arguments through the table: --help or -h sets help; a name not
// in the table, or an option without its value, is an error, and so is
// whatever an option's take returns. Returns the first error.
inline std::optional<std::string> ReadOptions(std::span<char* const> args,
                                              std::span<const Option> table, bool& help,
                                              AfterHelp afterHelp) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i];
        if (name == "--help" || name == "-h") {
            help = true;
            if (afterHelp == AfterHelp::Stop) {
                return std::nullopt;
            }
            continue;
        }
        const Option* option = nullptr;
        for (const Option& candidate : table) {
            option = candidate.name == name ? &candidate : option;
        }
        if (option == nullptr) {
            return "unknown argument '" + std::string(name) + "'";
        }
        if (option->flag) {
            if (auto error = option->take({})) {
                return error;
            }
            continue;
        }
        if (i + 1 >= args.size()) {
            return std::string(name) + " needs a value";
        }
        if (auto error = option->take(args[++i])) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace zandvonk::tools
