#pragma once

#include <span>
#include <string_view>

#include "render/text_source.h"

namespace zandvonk {

// Text drawn from pixels recorded beforehand, for a build without the
// toolkit's fonts (the browser's): each entry is one text in one font as
// the toolkit draws it, so the picture comes out the same to the pixel.
struct GlyphImage {
    std::string_view Text;  // UTF-8
    int PixelHeight = 0;
    bool Bold = false;
    int Width = 0;   // of the opaque box, as TextWidth gives it
    int Height = 0;  // of the opaque box
    // Height rows of Width characters, '#' for the font colour and '.' for
    // the background.
    std::string_view Ink;
};

// A TextSource over a table of recorded texts. A text or font the table
// does not hold has width 0 and draws nothing.
class GlyphTableSource final : public TextSource {
public:
    explicit GlyphTableSource(std::span<const GlyphImage> table) : table_(table) {}

    int TextWidth(std::string_view utf8, const FontSpec& font) const override;
    void TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8, const FontSpec& font,
                 Color background) const override;

    const GlyphImage* Find(std::string_view utf8, const FontSpec& font) const;

private:
    std::span<const GlyphImage> table_;
};

}  // namespace zandvonk
