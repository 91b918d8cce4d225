#pragma once

#include <QWidget>
#include <functional>

class QPainter;

namespace zandvonk {

// A plain drawing area whose picture is made by its owner on every paint,
// over a background in the window colour.
class PaintBox : public QWidget {
public:
    using Painter = std::function<void(QPainter&)>;

    PaintBox(QWidget* parent, Painter painter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter painter_;
};

// Text with its top-left corner at (x, y) on an opaque background of the
// painter's background brush, as the dialogs write their lines.
void TextOut(QPainter& painter, int x, int y, const QString& text);

}  // namespace zandvonk
