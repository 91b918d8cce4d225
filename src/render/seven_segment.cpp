#include "render/seven_segment.h"

#include <algorithm>

#include "model/range_array.h"
#include "model/window_layout.h"
#include "render/basic_colors.h"

namespace zandvonk {

namespace {

// Bit s-1 set: segment s lit.
constexpr IndexArray<unsigned, 11> LitSegments = {{
    0b1110111,  // 0: 1 2 3 5 6 7
    0b0100100,  // 1: 3 6
    0b1011101,  // 2: 1 3 4 5 7
    0b1101101,  // 3: 1 3 4 6 7
    0b0101110,  // 4: 2 3 4 6
    0b1101011,  // 5: 1 2 4 6 7
    0b1111011,  // 6: 1 2 4 5 6 7
    0b0100101,  // 7: 1 3 6
    0b1111111,  // 8: all
    0b1101111,  // 9: 1 2 3 4 6 7
    0b0001000,  // minus: 4
}};

}  // namespace

void DrawSegment(Canvas& image, int Dx, int Segment) {
    switch (Segment) {
        case 1:  // top
            for (int j = 0; j <= 2; ++j) {
                Line(image, Dx + 2 + j, 17 + j, Dx + 12 - j, 17 + j);
            }
            break;
        case 2:  // upper left
        case 5:  // lower left
        {
            const int y0 = Segment == 2 ? 18 : 28;
            for (int j = 0; j <= 2; ++j) {
                Line(image, Dx + 1 + j, y0 + j, Dx + 1 + j, y0 + 9 - j);
            }
            break;
        }
        case 3:  // upper right
        case 6:  // lower right
        {
            const int y0 = Segment == 3 ? 18 : 28;
            for (int j = 0; j <= 2; ++j) {
                Line(image, Dx + 12 - j, y0 + j, Dx + 12 - j, y0 + 9 - j);
            }
            break;
        }
        case 4:  // middle, half a pixel right of the digit's centre line
            Line(image, Dx + 3, 27, Dx + 12, 27);
            Line(image, Dx + 4, 28, Dx + 11, 28);
            Line(image, Dx + 4, 26, Dx + 11, 26);
            break;
        case 7:  // bottom
            for (int j = 0; j <= 2; ++j) {
                Line(image, Dx + 2 + j, 37 - j, Dx + 12 - j, 37 - j);
            }
            break;
        default:
            break;
    }
}

void DrawDigit(Canvas& image, int Dx, int Digit) {
    if (Digit < 0 || Digit > MinusDigit) {
        return;
    }
    for (int segment = 1; segment <= 7; ++segment) {
        if (LitSegments[Digit] & (1u << (segment - 1))) {
            DrawSegment(image, Dx, segment);
        }
    }
}

void DrawCounter(Canvas& image, Counter Which, int Value) {
    // 1. Which counter.
    const int X = Which == Counter::Mines ? LeftCounterX : RightCounterX;

    // 2. Digits, leading zeros shown, a minus sign in front of negatives.
    const int clamped = std::clamp(Value, CounterLowest, CounterHighest);
    const int M = clamped < 0 ? -clamped : clamped;
    IndexArray<int, 3> digits = {{M / 100, (M % 100) / 10, M % 10}};
    if (clamped < 0) {
        digits[0] = MinusDigit;
    }

    // 3. The black area exactly fills the inside of the counter's well.
    image.BrushColor = Black;
    image.FillRect(X, CounterTop, X + CounterWidth, CounterTop + CounterHeight);

    // 4. The three positions, left to right.
    image.PenColor = Red;
    for (int p = 0; p < 3; ++p) {
        DrawDigit(image, X + DigitPitch * p, digits[p]);
    }
}

}  // namespace zandvonk
