/*
 * Turns the launcher's environment variable into a message at most once, since reading it also
 * removes it; unset and empty both mean there is nothing to tell.
 */
#include "ui/launcher_notice.h"

#include <QCoreApplication>
#include <QString>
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
    // Copied before unsetenv, after which the pointer from getenv may no longer be valid.
    const std::string folder = value;
    ::unsetenv(NoDataFolderVariable);
    // Makes current_path report failure here instead of throwing; the text then names the folder
    // as ".".
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    // Shown in the window's error box, so under the window's context.
    return QCoreApplication::translate("TForm1",
                                       "De map %1 kon niet worden aangemaakt. Zandvonk bewaart de "
                                       "beste tijden deze keer in de tijdelijke map %2.")
        .arg(QString::fromStdString(folder),
             QString::fromStdString(error ? std::string(".") : here.string()))
        .toStdString();
}

}  // namespace zandvonk
