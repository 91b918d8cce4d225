/*
 * Paints small numbers from a constant table of bit patterns straight into the bitmap's rows.
 * Measuring and drawing use the same digit test and the same step, so the width matches the span
 * drawn.
 */
#include "render/small_digits.h"

#include <array>
#include <cstdint>

namespace zandvonk {
namespace {

// Each digit as five rows of three bits, the leftmost pixel the highest bit.
constexpr std::array<std::array<uint8_t, SmallDigitHeight>, 10> Glyphs = {{
    {0b111, 0b101, 0b101, 0b101, 0b111},  // 0
    {0b010, 0b110, 0b010, 0b010, 0b111},  // 1
    {0b111, 0b001, 0b111, 0b100, 0b111},  // 2
    {0b111, 0b001, 0b111, 0b001, 0b111},  // 3
    {0b101, 0b101, 0b111, 0b001, 0b001},  // 4
    {0b111, 0b100, 0b111, 0b001, 0b111},  // 5
    {0b111, 0b100, 0b111, 0b101, 0b111},  // 6
    {0b111, 0b001, 0b001, 0b001, 0b001},  // 7
    {0b111, 0b101, 0b111, 0b101, 0b111},  // 8
    {0b111, 0b101, 0b111, 0b001, 0b111},  // 9
}};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int SmallDigitsWidth(std::string_view digits) {
    int count = 0;
    for (char c : digits) {
        count += IsDigit(c) ? 1 : 0;
    }
    // The last digit has no gap after it: "100" gives 3 * 4 - 1 = 11. Without digits the formula
    // would give -1, hence the separate 0.
    return count == 0 ? 0 : count * (SmallDigitWidth + SmallDigitGap) - SmallDigitGap;
}

void DrawSmallDigits(Bitmap& bitmap, int x, int y, std::string_view digits, Color ink) {
    int left = x;
    for (char c : digits) {
        // A skipped character leaves left where it is, so it opens no gap.
        if (!IsDigit(c)) {
            continue;
        }
        const auto& rows = Glyphs[static_cast<std::size_t>(c - '0')];
        for (int row = 0; row < SmallDigitHeight; ++row) {
            for (int column = 0; column < SmallDigitWidth; ++column) {
                // Column 0 reads bit 2 and column 2 reads bit 0, so 0b110 inks the left two
                // pixels.
                const bool ink_here =
                    (rows[static_cast<std::size_t>(row)] >> (SmallDigitWidth - 1 - column) & 1) !=
                    0;
                // Tested for each pixel, so a digit across the edge keeps its inner part.
                if (ink_here && bitmap.Contains(left + column, y + row)) {
                    bitmap.Row(y + row)[left + column] = ink;
                }
            }
        }
        left += SmallDigitWidth + SmallDigitGap;
    }
}

}  // namespace zandvonk
