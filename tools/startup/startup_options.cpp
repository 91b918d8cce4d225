#include "startup/startup_options.h"

#include <string_view>

#include "common/whole_number.h"

namespace zandvonk {

StartupOptions ParseStartupOptions(int argc, char** argv) {
    StartupOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            return options;
        }
        if (i + 1 >= argc) {
            return options;
        }
        const char* value = argv[++i];
        if (flag == "--program") {
            options.program = value;
        } else if (flag == "--store") {
            options.storePath = value;
        } else if (flag == "--runs") {
            if (!tools::ParseWhole(std::string_view(value), options.runs) || options.runs < 1 ||
                options.runs > 10000) {
                return options;
            }
        } else {
            return options;
        }
    }
    options.valid = !options.program.empty();
    return options;
}

}  // namespace zandvonk
