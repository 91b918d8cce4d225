#include <QApplication>

#include "ui/process/command_line.h"
#include "ui/process/run_game.h"
#include "ui/process/translations.h"

int main(int argc, char** argv) {
    // --version and --help answer before any window or display is needed.
    if (const std::optional<int> exitCode = zandvonk::HandleCommandLine(argc, argv)) {
        return *exitCode;
    }
    QApplication application(argc, argv);
    const zandvonk::Translations translations;
    return zandvonk::RunGame();
}
