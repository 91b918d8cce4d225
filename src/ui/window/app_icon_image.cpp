/*
 * Turns drawn icon bitmaps into Qt images, one per size, and gathers them into an icon.
 */
#include "ui/window/app_icon_image.h"

#include <QPixmap>

#include "render/app_icon.h"

namespace zandvonk {

QImage AppIconImage(int size) {
    const Bitmap bitmap = DrawAppIcon(size);
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Color* row = bitmap.Row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Only an exact match with the backdrop colour turns transparent; a blended edge pixel
            // keeps its colour.
            out[x] = row[x] == AppIconBackdrop ? qRgba(0, 0, 0, 0) : row[x];
        }
    }
    return image;
}

QIcon AppIcon() {
    QIcon icon;
    for (int size : AppIconSizes) {
        // QPixmap needs a running QGuiApplication, so AppIcon can't be called before it exists.
        icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    }
    return icon;
}

}  // namespace zandvonk
