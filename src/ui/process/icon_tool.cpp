// Writes the program's icon as PNG files for installation, one per size:
//   zandvonk-icon OUTDIR [SIZE...]  ->  OUTDIR/16x16/zandvonk.png ...
// Without sizes, every size the icon is drawn in.
#include <QDir>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "render/app_icon.h"
#include "ui/window/app_icon_image.h"

// Exits with 2 for bad arguments, 1 when a file cannot be written and 0 once each size asked for
// is on disk.
int main(int argc, char** argv) {
    std::vector<int> sizes;
    // Sizes start at argv[2], after the folder. They are all checked before anything is written,
    // so a bad one leaves no partial set behind.
    for (int i = 2; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || std::find(zandvonk::AppIconSizes.begin(), zandvonk::AppIconSizes.end(),
                                 size) == zandvonk::AppIconSizes.end()) {
            std::fprintf(stderr, "zandvonk-icon: no icon of size '%s'\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: zandvonk-icon OUTDIR [SIZE...]\n");
        return 2;
    }
    if (sizes.empty()) {
        sizes.assign(zandvonk::AppIconSizes.begin(), zandvonk::AppIconSizes.end());
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : sizes) {
        // Both %2 places take the size: 16 gives OUTDIR/16x16.
        const QString folder = QStringLiteral("%1/%2x%2").arg(out).arg(size);
        const QString file = folder + QStringLiteral("/zandvonk.png");
        // mkpath makes missing parents and accepts a folder that exists. The first failure stops
        // the run; files written before it stay.
        if (!QDir().mkpath(folder) || !zandvonk::AppIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "zandvonk-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
