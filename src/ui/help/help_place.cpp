/*
 * Tries the right of the main window first, then the left, and falls back to the designed position
 * when neither side has room.
 */
#include "ui/help/help_place.h"

#include <algorithm>

namespace zandvonk {

namespace {
// Between the two windows, so their frames do not touch.
constexpr int Gap = 8;
}  // namespace

QPoint HelpWindowPlace(const QRect& mainFrame, const QSize& helpFrame, const QRect& available,
                       const QPoint& designed) {
    if (helpFrame.height() > available.height()) {
        return designed;
    }
    const int top = std::max(
        available.top(), std::min(mainFrame.top(), available.bottom() + 1 - helpFrame.height()));
    // right() is the last column inside the frame, so + 1 steps past it: a frame ending at 499
    // puts the help at 508.
    const int right = mainFrame.right() + 1 + Gap;
    if (right + helpFrame.width() <= available.right() + 1) {
        return QPoint(right, top);
    }
    const int left = mainFrame.left() - Gap - helpFrame.width();
    if (left >= available.left()) {
        return QPoint(left, top);
    }
    return designed;
}

}  // namespace zandvonk
