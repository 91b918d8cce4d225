#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zandvonk {

// Where the help window opens (the top-left of its frame): beside the main
// window, to the right or else to the left, level with it and pulled up just
// enough to fit, when the screen's available area leaves room for the whole
// window there; otherwise at its designed position, even over the game.
QPoint HelpWindowPlace(const QRect& mainFrame, const QSize& helpFrame, const QRect& available,
                       const QPoint& designed);

// The designed position, from the top-left of the screen.
inline constexpr QPoint HelpDesignedPosition(220, 107);

}  // namespace zandvonk
