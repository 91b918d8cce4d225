#pragma once

#include <QDir>
#include <QString>
#include <QTest>

namespace zandvonk::test_support {

// Keeps a picture (a QImage or a QPixmap) for looking at when the build asks
// for it, in the folder ZANDVONK_PICTURE_DIR names.
template <typename Picture>
void SavePicture(const Picture& picture, const QString& name) {
    const QString folder = qEnvironmentVariable("ZANDVONK_PICTURE_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        QVERIFY(picture.save(folder + QLatin1Char('/') + name, "PNG"));
    }
}

}  // namespace zandvonk::test_support
