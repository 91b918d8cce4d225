#include "render/window_frame.h"

#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/ring.h"

namespace zandvonk {

namespace {

// Corner pixels inclusive. Raised: top and left edges white, bottom and right
// gray; sunken the other way round. Either way the path starts at the
// top-right corner, which ends up white, and the bottom-left one gray.
void DrawRaisedRing(Canvas& image, int L, int T, int R, int B) {
    DrawRing(image, L, T, R, B, RingStart::TopRight, RingTurn::CounterClockwise, White, Gray);
}

void DrawSunkenRing(Canvas& image, int L, int T, int R, int B) {
    DrawRing(image, L, T, R, B, RingStart::TopRight, RingTurn::Clockwise, White, Gray);
}

}  // namespace

void DrawFrame(Canvas& image, Color formColour) {
    constexpr int W = ImageWidth;
    constexpr int H = ImageHeight;

    // 1. Background.
    image.BrushColor = formColour;
    image.FillRect(0, 0, W, H);

    // 2. Outer bevel, three rings.
    for (int i = 0; i < 3; ++i) {
        DrawRaisedRing(image, i, i, W - 1 - i, H - 1 - i);
    }

    // 3. Sunken wells: field, top panel, left counter, right counter.
    DrawSunkenRing(image, 11, 54, 577, 421);
    DrawSunkenRing(image, 10, 53, 578, 422);
    DrawSunkenRing(image, 11, 10, 577, 44);
    DrawSunkenRing(image, 10, 9, 578, 45);
    DrawSunkenRing(image, 17, 15, 60, 39);
    DrawSunkenRing(image, W - 62, 15, W - 19, 39);

    // 4. Face button: the raised inner ring, then the outer ring.
    DrawButtonRing(image, FaceRingLeft, FaceRingTop, FaceRingRight, FaceRingBottom, Gray, White);
    DrawButtonRing(image, FaceOuterLeft, FaceOuterTop, FaceOuterRight, FaceOuterBottom, Black,
                   Gray);
}

}  // namespace zandvonk
