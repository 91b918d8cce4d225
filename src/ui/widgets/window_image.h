#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "game/game.h"
#include "render/bitmap.h"

namespace zandvonk {

class AccessibleGame;

// Shows the window image and reports the mouse with the held buttons and the
// position in image pixels. At device pixel ratio 1 the image is shown one to
// one; at a whole-number ratio k every image pixel is a sharp k x k block; at
// a fractional ratio the picture still fills the whole widget, each device
// pixel showing the image pixel under its centre (nearest neighbour, never
// smoothed), and the mouse maps back through the same rule. A zoom (the
// player's size, 1 as designed) multiplies the ratio the picture is sampled
// at: a whole zoom on a whole ratio replicates every pixel into a block.
class WindowImage : public QWidget {
public:
    using MouseHandler = std::function<void(MouseButtons, int X, int Y)>;

    WindowImage(QWidget* parent, const Bitmap& picture);

    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;
    // Once, after the first picture is painted: what can wait until the
    // window is up.
    std::function<void()> OnFirstPaint;

    // The image pixel under a position in widget coordinates. Positions
    // outside the picture map outside the image, as the game expects of a
    // captured mouse.
    QPoint ImagePixel(QPointF position) const;

    // The size the picture is shown at, 1 for its own; the widget takes the
    // whole logical pixels the zoomed picture needs.
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // The widget pixels that show the image pixels of part (the same at the
    // picture's own size), and the image pixel a widget pixel shows.
    QRect ShownRect(const QRect& part) const;
    QPoint PixelShownAt(QPoint widgetPixel) const;
    // Asks for the widget pixels that show the image pixels of part to be
    // painted again.
    void UpdateImagePart(const QRect& part);
    // The game as screen readers read it in this image, while there is one
    // (it tells the image itself, for its life).
    AccessibleGame* Accessibility() const { return accessibility_; }
    void SetAccessibility(AccessibleGame* game) { accessibility_ = game; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Report(const MouseHandler& handler, QMouseEvent* event);
    // Device pixels per logical pixel, and per image pixel.
    double DeviceRatio() const { return devicePixelRatioF(); }
    double SampleRatio() const { return devicePixelRatioF() * zoom_; }
    void PaintResampled(QPainter& painter, const QImage& image, const QRegion& parts);

    const Bitmap& picture_;
    double zoom_ = 1;
    AccessibleGame* accessibility_ = nullptr;
    QImage resampled_;          // the picture in device pixels at a fractional ratio
    std::vector<int> columns_;  // the image column under each device column of a part
};

// Nearest-neighbour sampling along one axis of size image pixels shown at
// ratio device pixels per image pixel: the device pixels 0 ..
// DevicePixels(size, ratio) - 1 cover the picture, and device pixel d shows
// image pixel SourcePixel(d, ...), the one under its centre.
int DevicePixels(int size, double ratio);
int SourcePixel(int device, int size, double ratio);

}  // namespace zandvonk
