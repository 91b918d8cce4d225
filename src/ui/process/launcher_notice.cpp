/*
 * Turns two environment variables into one message for the player, in the language of the
 * installed translators. The first variable decides whether there is a message at all, the second
 * which of the two texts it is. The working directory is read at the call, so nothing may change
 * it before then.
 */
#include "ui/process/launcher_notice.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zandvonk {

namespace {

// Reads the variable and takes it away.
std::string Take(const char* variable) {
    const char* value = std::getenv(variable);
    // Copied before unsetenv, which may invalidate what getenv returned. Unset and empty come out
    // the same.
    std::string text = value == nullptr ? std::string() : std::string(value);
    ::unsetenv(variable);
    return text;
}

}  // namespace

std::optional<std::string> TakeLauncherNotice() {
    const std::string folder = Take(NoDataFolderVariable);
    // Taken before the early return, so this variable goes even when the first is absent.
    const bool temporary = !Take(TemporaryFolderVariable).empty();
    if (folder.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    const QString where = QString::fromStdString(error ? std::string(".") : here.string());
    // Shown in the window's error box, so under the window's context.
    const char* text =
        temporary ? QT_TRANSLATE_NOOP("TForm1",
                                      "De map %1 kon niet worden aangemaakt of is niet alleen van "
                                      "jou. Zandvonk bewaart de beste tijden deze keer in de "
                                      "tijdelijke map %2.")
                  : QT_TRANSLATE_NOOP("TForm1",
                                      "De map %1 kon niet worden aangemaakt of is niet alleen van "
                                      "jou, en een tijdelijke map kon ook niet worden aangemaakt. "
                                      "Zandvonk bewaart de beste tijden deze keer in de map %2, "
                                      "waar het is gestart.");
    // Both values go in with one arg call, so a %2 inside the folder's name stays as it is.
    return QCoreApplication::translate("TForm1", text)
        .arg(QString::fromStdString(folder), where)
        .toStdString();
}

}  // namespace zandvonk
