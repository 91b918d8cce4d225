#pragma once

#include <string_view>

#include "render/bitmap.h"

namespace zandvonk {

struct FontSpec {
    int PixelHeight = 11;  // character height in pixels
    bool Bold = false;
    Color FontColor = Rgb(0, 0, 0);
};

// Where text glyphs come from. The drawing code needs only these two calls;
// the Qt adapter implements them on the bitmap's own pixels, and tests can
// use a stand-in that needs no toolkit.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual int TextWidth(std::string_view utf8, const FontSpec& font) const = 0;
    // Draws the text with its top-left corner at (x, y) and an opaque
    // background in background; pixels outside the bitmap are dropped.
    virtual void TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8, const FontSpec& font,
                         Color background) const = 0;
};

}  // namespace zandvonk
