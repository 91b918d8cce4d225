/*
 * Builds the dialogs' font, with a style hint guiding any substitute.
 */
#include "ui/dialog_font.h"

namespace zandvonk {

QFont DialogFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace zandvonk
