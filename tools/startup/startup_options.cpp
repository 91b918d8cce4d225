#include "startup_options.h"

#include <cstdlib>
#include <string_view>

namespace zandvonk {

StartupOptions ParseStartupOptions(int argc, char** argv) {
    StartupOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return options;
        }
        const char* value = argv[++i];
        if (flag == "--program") {
            options.program = value;
        } else if (flag == "--store") {
            options.storePath = value;
        } else if (flag == "--runs") {
            char* end = nullptr;
            const long runs = std::strtol(value, &end, 10);
            if (*end != '\0' || runs < 1 || runs > 10000) {
                return options;
            }
            options.runs = static_cast<int>(runs);
        } else {
            return options;
        }
    }
    options.valid = !options.program.empty();
    return options;
}

}  // namespace zandvonk
