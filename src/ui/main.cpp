#include <QApplication>

#include "ui/command_line.h"
#include "ui/run_game.h"
#include "ui/translations.h"

int main(int argc, char** argv) {
    // --version and --help answer before any window or display is needed.
    if (const std::optional<int> exitCode = zandvonk::HandleCommandLine(argc, argv)) {
        return *exitCode;
    }
    QApplication application(argc, argv);
    const zandvonk::Translations translations;
    return zandvonk::RunGame();
}
