/*
 * Prepares a painter on each paint and hands it to the owner's callback.
 */
#include "ui/widgets/paint_box.h"

#include <QPainter>
#include <utility>

namespace zandvonk {

PaintBox::PaintBox(QWidget* parent, Painter painter)
    : QWidget(parent), painter_(std::move(painter)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // Opaque mode fills behind each text, so a shorter new line needs no separate erasing under
    // its letters.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(palette().brush(QPalette::Button));
    painter_(painter);
}

void TextOut(QPainter& painter, int x, int y, const QString& text) {
    // drawText takes the baseline: with an ascent of 9, y = 20 draws at 29.
    painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

}  // namespace zandvonk
