#pragma once

class QWidget;

namespace zandvonk {

// Gives window its natural size and moves it, frame included, to the middle
// of the primary screen's available area; without a screen it stays put.
void CentreOnScreen(QWidget& window);

}  // namespace zandvonk
