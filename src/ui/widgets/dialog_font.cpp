#include "ui/widgets/dialog_font.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace zandvonk {

namespace {

// Below this the letters get hard to read; a line that still does not fit is
// cut at the picture's edge.
constexpr int NarrowestStretch = 60;

int WidestLine(const QFont& font, const QStringList& lines) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

}  // namespace

QFont DialogFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont FittedFont(QFont font, const QStringList& lines, int width) {
    for (int stretch = QFont::Unstretched; stretch > NarrowestStretch; --stretch) {
        font.setStretch(stretch);
        if (WidestLine(font, lines) <= width) {
            break;
        }
    }
    return font;
}

QFont FittedFont(QFont font, std::span<const char* const> lines, int width) {
    QStringList texts;
    for (const char* line : lines) {
        texts << QString::fromUtf8(line);
    }
    return FittedFont(font, texts, width);
}

}  // namespace zandvonk
