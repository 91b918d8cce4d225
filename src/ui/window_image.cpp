#include "ui/window_image.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zandvonk {

namespace {

bool IsWhole(double ratio) {
    return ratio == std::floor(ratio);
}

// Platforms report the mouse in whole device pixels, which reach us divided
// by the ratio; multiplied back, a position can fall a hair short of its
// device pixel.
constexpr double DeviceSlack = 1e-9;

int ImageCoordinate(double position, int size, double ratio) {
    const int device = static_cast<int>(std::floor(position * ratio + DeviceSlack));
    return SourcePixel(device, size, ratio);
}

}  // namespace

int DevicePixels(int size, double ratio) {
    return static_cast<int>(std::ceil(size * ratio));
}

int SourcePixel(int device, int size, double ratio) {
    const int source = static_cast<int>(std::floor((device + 0.5) / ratio));
    // The last device pixel may reach just past the picture's edge; it shows
    // the edge pixel.
    if (device >= 0 && device < DevicePixels(size, ratio)) {
        return std::clamp(source, 0, size - 1);
    }
    return source;
}

WindowImage::WindowImage(QWidget* parent, const Bitmap& picture)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(picture.Width(), picture.Height());
}

QPoint WindowImage::ImagePixel(QPointF position) const {
    const double ratio = devicePixelRatioF();
    return QPoint(ImageCoordinate(position.x(), picture_.Width(), ratio),
                  ImageCoordinate(position.y(), picture_.Height(), ratio));
}

void WindowImage::paintEvent(QPaintEvent*) {
    // The bitmap's words are already Format_RGB32: show them without a copy.
    const QImage image(reinterpret_cast<const uchar*>(picture_.Data()), picture_.Width(),
                       picture_.Height(), picture_.BytesPerLine(), QImage::Format_RGB32);
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    if (IsWhole(ratio)) {
        // One to one, or whole-number blocks of the painter's own scaling.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), image);
    } else {
        PaintResampled(painter, image, ratio);
    }
    if (OnFirstPaint) {
        std::exchange(OnFirstPaint, nullptr)();
    }
}

// Samples the picture into device pixels here, so the painter only copies.
void WindowImage::PaintResampled(QPainter& painter, const QImage& image, double ratio) {
    const int width = DevicePixels(image.width(), ratio);
    const int height = DevicePixels(image.height(), ratio);
    if (resampled_.size() != QSize(width, height)) {
        resampled_ = QImage(width, height, QImage::Format_RGB32);
    }
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int dx = 0; dx < width; ++dx) {
        columns[static_cast<std::size_t>(dx)] = SourcePixel(dx, image.width(), ratio);
    }
    for (int dy = 0; dy < height; ++dy) {
        const auto* in = reinterpret_cast<const QRgb*>(
            image.constScanLine(SourcePixel(dy, image.height(), ratio)));
        auto* out = reinterpret_cast<QRgb*>(resampled_.scanLine(dy));
        for (int dx = 0; dx < width; ++dx) {
            out[dx] = in[columns[static_cast<std::size_t>(dx)]];
        }
    }
    // Undo the painter's scaling to device pixels: the copy is one to one.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(QPoint(0, 0), resampled_);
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
