#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/canvas.h"
#include "render/text_source.h"

namespace zandvonk::test_support {

// Text without a toolkit: every character is a box 9 pixels wide and the
// font's height tall, filled with the font colour, so where a number went and
// in which colour can be read off the pixels. Each call is also recorded.
class FakeTextSource final : public TextSource {
public:
    static constexpr int CharWidth = 9;

    struct Call {
        int X;
        int Y;
        std::string Text;
        FontSpec Font;
        Color Background;
    };
    mutable std::vector<Call> Calls;

    int TextWidth(std::string_view utf8, const FontSpec&) const override {
        return CharWidth * static_cast<int>(utf8.size());
    }
    void TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8, const FontSpec& font,
                 Color background) const override {
        Calls.push_back({x, y, std::string(utf8), font, background});
        Canvas c(bitmap);
        c.BrushColor = font.FontColor;
        c.FillRect(x, y, x + TextWidth(utf8, font), y + font.PixelHeight);
    }
};

}  // namespace zandvonk::test_support
