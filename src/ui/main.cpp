#include <QApplication>

#include "ui/run_game.h"

int main(int argc, char** argv) {
    // Whole-number scale factors only, so the field is magnified by whole
    // pixels and never blurred.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    return zandvonk::RunGame();
}
