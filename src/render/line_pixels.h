#pragma once

#include <cstdint>

#include "model/pixel_box.h"

namespace zandvonk {

// The pixels of a one-pixel line from (x0, y0) to (x1, y1), start pixel
// included and end pixel excluded, restricted to a clip box.
//
// The line steps once per pixel along its major axis (the longer of |dx| and
// |dy|; x when they are equal). After i steps the minor coordinate has moved
// floor(i * minor / major + 1/2) pixels, halves rounded away from the start.
// That closed form makes horizontal, vertical and 45-degree lines exact,
// keeps every step 8-connected, and lets the clip box cut the walk to its
// visible part in advance: the pixels inside the box are the same ones the
// unclipped line would set, and the walk never takes more steps than the box
// is wide or high, whatever the end points (INT_MIN and INT_MAX included).
class LinePixels {
public:
    LinePixels(int x0, int y0, int x1, int y1, PixelBox clip);

    // Yields the next pixel of the line inside the clip box; false when done.
    bool Next(int& x, int& y);

private:
    bool xMajor_ = true;
    int64_t major0_ = 0;
    int64_t minor0_ = 0;
    int64_t majorStep_ = 1;
    int64_t minorStep_ = 1;
    int64_t majorLength_ = 0;  // 2 * |major delta|, the denominator of the error term
    int64_t minorLength_ = 0;  // 2 * |minor delta|
    int64_t step_ = 0;         // the next step index i
    int64_t lastStep_ = -1;    // the last step index inside the box
    int64_t minorOffset_ = 0;  // floor(i * minor / major + 1/2) at step_
    int64_t remainder_ = 0;    // the matching remainder, 0 <= remainder_ < majorLength_
};

}  // namespace zandvonk
