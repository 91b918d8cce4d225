#pragma once

#include <QWidget>
#include <functional>

#include "game/game.h"
#include "render/bitmap.h"

namespace zandvonk {

// Shows the window image one to one (a whole-number multiple of its pixels on
// screens with a device pixel ratio above 1, never blurred) and reports the
// mouse with the held buttons and the position in image pixels.
class WindowImage : public QWidget {
public:
    using MouseHandler = std::function<void(MouseButtons, int X, int Y)>;

    WindowImage(QWidget* parent, const Bitmap& picture);

    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

    // Whole-number magnification of image pixels into device pixels.
    int Magnification() const;
    // The image pixel under a position in widget coordinates.
    QPoint ImagePixel(QPointF position) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Report(const MouseHandler& handler, QMouseEvent* event);

    const Bitmap& picture_;
};

}  // namespace zandvonk
