// Writes the program's icon as PNG files for installation, one per size:
//   zandvonk-icon OUTDIR  ->  OUTDIR/16x16/zandvonk.png ... OUTDIR/256x256/zandvonk.png
#include <QDir>
#include <QString>
#include <cstdio>

#include "ui/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zandvonk-icon OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : zandvonk::AppIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2").arg(out).arg(size);
        const QString file = folder + QStringLiteral("/zandvonk.png");
        if (!QDir().mkpath(folder) || !zandvonk::AppIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "zandvonk-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
