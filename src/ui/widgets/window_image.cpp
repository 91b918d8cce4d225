#include "ui/widgets/window_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zandvonk {

namespace {

bool IsWhole(double ratio) {
    return ratio == std::floor(ratio);
}

// Platforms report the mouse in whole device pixels, which reach us divided
// by the ratio; multiplied back, a position can fall a hair short of its
// device pixel.
constexpr double DeviceSlack = 1e-9;

int ImageCoordinate(double position, int size, double deviceRatio, double sampleRatio) {
    const int device = static_cast<int>(std::floor(position * deviceRatio + DeviceSlack));
    return SourcePixel(device, size, sampleRatio);
}

// Whole logical pixels for size image pixels at zoom.
int LogicalPixels(int size, double zoom) {
    return static_cast<int>(std::ceil(size * zoom));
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
    return QPoint(ImageCoordinate(position.x(), picture_.Width(), DeviceRatio(), SampleRatio()),
                  ImageCoordinate(position.y(), picture_.Height(), DeviceRatio(), SampleRatio()));
}

void WindowImage::SetZoom(double zoom) {
    if (zoom == zoom_ || !(zoom > 0)) {
        return;
    }
    zoom_ = zoom;
    setFixedSize(LogicalPixels(picture_.Width(), zoom), LogicalPixels(picture_.Height(), zoom));
    update();
}

QRect WindowImage::ShownRect(const QRect& part) const {
    if (zoom_ == 1) {
        return part;
    }
    const int left = static_cast<int>(std::floor(part.left() * zoom_));
    const int top = static_cast<int>(std::floor(part.top() * zoom_));
    const int right = static_cast<int>(std::ceil((part.right() + 1) * zoom_));
    const int bottom = static_cast<int>(std::ceil((part.bottom() + 1) * zoom_));
    return QRect(left, top, right - left, bottom - top);
}

QPoint WindowImage::PixelShownAt(QPoint widgetPixel) const {
    if (zoom_ == 1) {
        return widgetPixel;
    }
    return ImagePixel(QPointF(widgetPixel) + QPointF(0.5, 0.5));
}

void WindowImage::UpdateImagePart(const QRect& part) {
    update(ShownRect(part));
}

// Only the parts asked for are painted (a moving focus ring asks for its two
// boxes); the rest of the widget keeps what it showed.
void WindowImage::paintEvent(QPaintEvent* event) {
    // The bitmap's words are already Format_RGB32: show them without a copy.
    const QImage image(reinterpret_cast<const uchar*>(picture_.Data()), picture_.Width(),
                       picture_.Height(), picture_.BytesPerLine(), QImage::Format_RGB32);
    QPainter painter(this);
    if (zoom_ == 1 && IsWhole(DeviceRatio())) {
        // One to one, or whole-number blocks of the painter's own scaling.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (const QRect& part : event->region()) {
            painter.drawImage(part.topLeft(), image, part);
        }
    } else {
        PaintResampled(painter, image, event->region());
    }
    if (OnFirstPaint) {
        std::exchange(OnFirstPaint, nullptr)();
    }
}

// Samples the picture into device pixels here, so the painter only copies;
// each paint samples the device pixels of its own parts, so what it shows is
// always the picture of the moment.
void WindowImage::PaintResampled(QPainter& painter, const QImage& image, const QRegion& parts) {
    const double ratio = DeviceRatio();
    const double sampled = SampleRatio();
    const int width = DevicePixels(image.width(), sampled);
    const int height = DevicePixels(image.height(), sampled);
    if (resampled_.size() != QSize(width, height)) {
        resampled_ = QImage(width, height, QImage::Format_RGB32);
    }
    // Undo the painter's scaling to device pixels: the copy is one to one.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& part : parts) {
        // The device pixels the part touches, and one more on each side for
        // the platform's own rounding of the part.
        const int left = std::max(0, static_cast<int>(std::floor(part.left() * ratio)) - 1);
        const int top = std::max(0, static_cast<int>(std::floor(part.top() * ratio)) - 1);
        const int right =
            std::min(width, static_cast<int>(std::ceil((part.right() + 1) * ratio)) + 1);
        const int bottom =
            std::min(height, static_cast<int>(std::ceil((part.bottom() + 1) * ratio)) + 1);
        if (left >= right || top >= bottom) {
            continue;
        }
        columns_.resize(static_cast<std::size_t>(right - left));
        for (int dx = left; dx < right; ++dx) {
            columns_[static_cast<std::size_t>(dx - left)] = SourcePixel(dx, image.width(), sampled);
        }
        for (int dy = top; dy < bottom; ++dy) {
            const auto* in = reinterpret_cast<const QRgb*>(
                image.constScanLine(SourcePixel(dy, image.height(), sampled)));
            auto* out = reinterpret_cast<QRgb*>(resampled_.scanLine(dy));
            for (int dx = left; dx < right; ++dx) {
                out[dx] = in[columns_[static_cast<std::size_t>(dx - left)]];
            }
        }
        painter.drawImage(QPoint(left, top), resampled_,
                          QRect(left, top, right - left, bottom - top));
    }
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
