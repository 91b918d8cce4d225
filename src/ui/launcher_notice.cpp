#include "ui/launcher_notice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zandvonk {

std::optional<std::string> TakeLauncherNotice() {
    const char* value = std::getenv(NoDataFolderVariable);
    if (value == nullptr || *value == '\0') {
        ::unsetenv(NoDataFolderVariable);
        return std::nullopt;
    }
    const std::string folder = value;
    ::unsetenv(NoDataFolderVariable);
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return "De map " + folder +
           " kon niet worden aangemaakt. Zandvonk bewaart de beste tijden deze keer in de "
           "tijdelijke map " +
           (error ? std::string(".") : here.string()) + ".";
}

}  // namespace zandvonk
