#pragma once

#include <Qt>

class QWidget;

namespace zandvonk {

// Makes a widget that paints text (LinesAccessible) a focus stop whose
// arrow, Home, End and Page keys move the screen reader's caret through the
// text while a screen reader is in use. Without one the keys go where they
// always went (the help page's scroll area scrolls), and nothing is drawn
// for the focus or the caret either way.
void TakeReadingKeys(QWidget& widget, Qt::FocusPolicy policy);

}  // namespace zandvonk
