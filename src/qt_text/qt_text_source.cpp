#include "qt_text/qt_text_source.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>

namespace zandvonk {

namespace {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QFont QtTextSource::MakeFont(const FontSpec& fontSpec) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (font.family().isEmpty()) {
        font.setFamily(QStringLiteral("Sans Serif"));
    }
    font.setStyleHint(QFont::SansSerif);
    // The pixel size is the em height, the nearest Qt has to a character
    // height without internal leading.
    font.setPixelSize(fontSpec.PixelHeight > 0 ? fontSpec.PixelHeight : 1);
    font.setBold(fontSpec.Bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int QtTextSource::TextWidth(std::string_view utf8, const FontSpec& font) const {
    return QFontMetrics(MakeFont(font)).horizontalAdvance(ToQString(utf8));
}

int QtTextSource::TextHeight(const FontSpec& font) const {
    return QFontMetrics(MakeFont(font)).height();
}

void QtTextSource::TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8,
                           const FontSpec& fontSpec, Color background) const {
    const QFont font = MakeFont(fontSpec);
    const QFontMetrics metrics(font);
    const QString text = ToQString(utf8);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    // A box wholly outside the bitmap draws nothing; deciding that here keeps
    // far-off coordinates away from the painter's own integer arithmetic.
    if (width <= 0 || int64_t{x} >= bitmap.Width() || int64_t{y} >= bitmap.Height() ||
        int64_t{x} + width <= 0 || int64_t{y} + height <= 0) {
        return;
    }
    QImage image(reinterpret_cast<uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                 bitmap.BytesPerLine(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(x, y, width, height, QColor::fromRgb(background));
    // Glyph overhangs stay inside the opaque box, so the text never leaves
    // stray pixels on what lies next to it.
    painter.setClipRect(x, y, width, height);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(fontSpec.FontColor));
    painter.drawText(x, y + metrics.ascent(), text);
}

}  // namespace zandvonk
