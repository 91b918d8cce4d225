/*
 * Searches rendered images for pixels of a given colour, so that tests can tell where ink is. Each
 * scan clips the rectangle to the image first; where nothing is left, the count is 0 and the
 * column -1. Coordinates are those of the image, so in a scaled grab they are device pixels.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

namespace zandvonk::test_support {

// Pixels of image inside rect that satisfy the test.
inline int CountPixels(const QImage& image, const QRect& rect,
                       const std::function<bool(QColor)>& test) {
    int count = 0;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

// The bounds leave room for the softened edges of letters. Red and dark exclude each other, as one
// needs a red value above 160 and the other below 110.
inline bool IsRed(QColor c) {
    return c.red() > 160 && c.green() < 90 && c.blue() < 90;
}

inline bool IsDark(QColor c) {
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}

// Rightmost column in rect holding a pixel that satisfies test, or -1.
inline int RightmostColumn(const QImage& image, const QRect& rect,
                           const std::function<bool(QColor)>& test) {
    const QRect inside = rect.intersected(image.rect());
    for (int x = inside.right(); x >= inside.left(); --x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (test(image.pixelColor(x, y))) {
                return x;
            }
        }
    }
    return -1;
}

// Scans from the left and stops at the first match; -1 if there is none.
inline int LeftmostColumn(const QImage& image, const QRect& rect,
                          const std::function<bool(QColor)>& test) {
    const QRect inside = rect.intersected(image.rect());
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (test(image.pixelColor(x, y))) {
                return x;
            }
        }
    }
    return -1;
}

}  // namespace zandvonk::test_support
