#pragma once

#include <string_view>

#include "render/canvas.h"
#include "render/text_source.h"

namespace zandvonk {

// Numbers as filled boxes, so the figures measure the drawing and not a
// toolkit's glyph cache.
class BoxText final : public TextSource {
public:
    int TextWidth(std::string_view utf8, const FontSpec&) const override {
        return 9 * static_cast<int>(utf8.size());
    }
    void TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8, const FontSpec& font,
                 Color background) const override {
        Canvas c(bitmap);
        c.BrushColor = background;
        c.FillRect(x, y, x + TextWidth(utf8, font), y + font.PixelHeight);
        c.BrushColor = font.FontColor;
        c.FillRect(x + 2, y + 2, x + TextWidth(utf8, font) - 2, y + font.PixelHeight - 2);
    }
};

}  // namespace zandvonk
