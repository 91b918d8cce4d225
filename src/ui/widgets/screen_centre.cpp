/*
 * Sizes a window, then centres it by its frame.
 */
#include "ui/widgets/screen_centre.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace zandvonk {

void CentreOnScreen(QWidget& window) {
    // Must come first: the centring below uses the resulting size.
    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace zandvonk
