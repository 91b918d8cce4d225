#include <QApplication>

#include "ui/form1.h"

int main(int argc, char** argv) {
    // Whole-number scale factors only, so the field is magnified by whole
    // pixels and never blurred.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    zandvonk::TForm1 form;
    form.show();
    return application.exec();
}
