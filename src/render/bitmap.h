#pragma once

#include <cstdint>
#include <vector>

namespace zandvonk {

// 0xFFRRGGBB in one 32-bit word: the layout of QImage::Format_RGB32, so the
// window can show a bitmap without converting it.
using Color = uint32_t;

constexpr Color Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return 0xFF000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
}

// An off-screen 32-bit pixel surface: storage only. Drawing is the Canvas's.
class Bitmap {
public:
    Bitmap(int width, int height, Color fill = Rgb(0, 0, 0));

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Pixel outside the surface reads as 0 (not a colour any drawing makes).
    Color Pixel(int x, int y) const;
    Color* Row(int y) { return pixels_.data() + std::ptrdiff_t{y} * width_; }
    const Color* Row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * width_; }

    uint32_t* Data() { return pixels_.data(); }
    const uint32_t* Data() const { return pixels_.data(); }
    int BytesPerLine() const { return width_ * 4; }

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace zandvonk
