#include "render/line_pixels.h"

#include <algorithm>
#include <cstdlib>

#include "render/wide_int.h"

namespace zandvonk {

namespace {

struct Offset {
    int64_t Quotient;
    int64_t Remainder;
};

// floor((2 i minor + major) / (2 major)) with its remainder: the minor
// offset after i steps, with lengths already doubled.
Offset MinorOffsetAt(int64_t i, int64_t minorLength, int64_t majorLength) {
    const Wide numerator = Wide{i} * minorLength + majorLength / 2;
    return {static_cast<int64_t>(numerator / majorLength),
            static_cast<int64_t>(numerator % majorLength)};
}

// The range [lo, hi] of offsets o for which start + sign * o lies in
// [boxLo, boxHi].
void OffsetRange(int64_t start, int64_t sign, int64_t boxLo, int64_t boxHi, int64_t& lo,
                 int64_t& hi) {
    if (sign > 0) {
        lo = boxLo - start;
        hi = boxHi - start;
    } else {
        lo = start - boxHi;
        hi = start - boxLo;
    }
}

}  // namespace

LinePixels::LinePixels(int x0, int y0, int x1, int y1, PixelBox clip) {
    const int64_t dx = int64_t{x1} - x0;
    const int64_t dy = int64_t{y1} - y0;
    xMajor_ = std::llabs(dx) >= std::llabs(dy);
    const int64_t majorDelta = xMajor_ ? dx : dy;
    const int64_t minorDelta = xMajor_ ? dy : dx;
    if (majorDelta == 0 || clip.Empty()) {
        return;  // a line from a pixel to itself sets nothing
    }
    major0_ = xMajor_ ? x0 : y0;
    minor0_ = xMajor_ ? y0 : x0;
    majorStep_ = majorDelta > 0 ? 1 : -1;
    minorStep_ = minorDelta >= 0 ? 1 : -1;
    majorLength_ = 2 * std::llabs(majorDelta);
    minorLength_ = 2 * std::llabs(minorDelta);

    const int64_t majorLo = xMajor_ ? clip.Left : clip.Top;
    const int64_t majorHi = (xMajor_ ? int64_t{clip.Right} : int64_t{clip.Bottom}) - 1;
    const int64_t minorLo = xMajor_ ? clip.Top : clip.Left;
    const int64_t minorHi = (xMajor_ ? int64_t{clip.Bottom} : int64_t{clip.Right}) - 1;

    // Steps 0 .. |major delta| - 1, cut to those whose major coordinate is in the box.
    int64_t first = 0;
    int64_t last = std::llabs(majorDelta) - 1;
    int64_t lo = 0;
    int64_t hi = 0;
    OffsetRange(major0_, majorStep_, majorLo, majorHi, lo, hi);
    first = std::max(first, lo);
    last = std::min(last, hi);
    if (first > last) {
        return;
    }

    // The minor offset never decreases with the step, so the steps whose minor
    // coordinate is in the box form one range, found by bisection.
    OffsetRange(minor0_, minorStep_, minorLo, minorHi, lo, hi);
    auto offset = [&](int64_t i) { return MinorOffsetAt(i, minorLength_, majorLength_).Quotient; };
    if (offset(last) < lo || offset(first) > hi) {
        return;
    }
    int64_t a = first;  // first step with offset >= lo
    int64_t b = last;
    while (a < b) {
        const int64_t mid = a + (b - a) / 2;
        if (offset(mid) >= lo) {
            b = mid;
        } else {
            a = mid + 1;
        }
    }
    first = a;
    a = first;  // last step with offset <= hi
    b = last;
    while (a < b) {
        const int64_t mid = a + (b - a + 1) / 2;
        if (offset(mid) <= hi) {
            a = mid;
        } else {
            b = mid - 1;
        }
    }
    last = a;

    step_ = first;
    lastStep_ = last;
    const Offset start = MinorOffsetAt(first, minorLength_, majorLength_);
    minorOffset_ = start.Quotient;
    remainder_ = start.Remainder;
}

bool LinePixels::Next(int& x, int& y) {
    if (step_ > lastStep_) {
        return false;
    }
    const int64_t major = major0_ + majorStep_ * step_;
    const int64_t minor = minor0_ + minorStep_ * minorOffset_;
    x = static_cast<int>(xMajor_ ? major : minor);
    y = static_cast<int>(xMajor_ ? minor : major);
    ++step_;
    // minorLength_ <= majorLength_, so the offset grows by at most one per step.
    remainder_ += minorLength_;
    if (remainder_ >= majorLength_) {
        remainder_ -= majorLength_;
        ++minorOffset_;
    }
    return true;
}

}  // namespace zandvonk
