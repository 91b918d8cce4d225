#include "ui/window_image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace zandvonk {

WindowImage::WindowImage(QWidget* parent, const Bitmap& picture)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture.Width(), picture.Height());
}

int WindowImage::Magnification() const {
    return std::max(1, static_cast<int>(std::floor(devicePixelRatioF())));
}

QPoint WindowImage::ImagePixel(QPointF position) const {
    // A logical unit holds devicePixelRatio device pixels, an image pixel
    // Magnification() of them; with a whole-number ratio both are the same.
    const double scale = devicePixelRatioF() / Magnification();
    return QPoint(static_cast<int>(std::floor(position.x() * scale)),
                  static_cast<int>(std::floor(position.y() * scale)));
}

void WindowImage::paintEvent(QPaintEvent*) {
    // The bitmap's words are already Format_RGB32: show them without a copy.
    QImage image(reinterpret_cast<const uchar*>(picture_.Data()), picture_.Width(),
                 picture_.Height(), picture_.BytesPerLine(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF() / Magnification());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    painter.drawImage(QPointF(0, 0), image);
}

void WindowImage::Report(const MouseHandler& handler, QMouseEvent* event) {
    if (!handler) {
        return;
    }
    const Qt::MouseButtons held = event->buttons();
    MouseButtons buttons;
    buttons.Left = held.testFlag(Qt::LeftButton);
    buttons.Right = held.testFlag(Qt::RightButton);
    buttons.Middle = held.testFlag(Qt::MiddleButton);
    const QPoint pixel = ImagePixel(event->position());
    handler(buttons, pixel.x(), pixel.y());
}

void WindowImage::mousePressEvent(QMouseEvent* event) {
    Report(OnMouseDown, event);
}

// The second press of a double click is an ordinary press to the game.
void WindowImage::mouseDoubleClickEvent(QMouseEvent* event) {
    Report(OnMouseDown, event);
}

void WindowImage::mouseMoveEvent(QMouseEvent* event) {
    Report(OnMouseMove, event);
}

void WindowImage::mouseReleaseEvent(QMouseEvent* event) {
    Report(OnMouseUp, event);
}

}  // namespace zandvonk
