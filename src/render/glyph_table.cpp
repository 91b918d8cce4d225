/*
 * Measures and draws text from a table of recorded pictures; both go through the same search, so a
 * text that is not in the table measures 0 and leaves the bitmap untouched.
 */
#include "render/glyph_table.h"

#include <cstddef>

namespace zandvonk {

// The font's colour is not compared, because the ink takes it only when drawn. The first of
// duplicate entries wins, and the result points into the viewed table, so it lives only as long as
// that storage.
const GlyphImage* GlyphTableSource::Find(std::string_view utf8, const FontSpec& font) const {
    for (const GlyphImage& glyph : table_) {
        if (glyph.Text == utf8 && glyph.PixelHeight == font.PixelHeight &&
            glyph.Bold == font.Bold) {
            return &glyph;
        }
    }
    return nullptr;
}

int GlyphTableSource::TextWidth(std::string_view utf8, const FontSpec& font) const {
    const GlyphImage* glyph = Find(utf8, font);
    return glyph == nullptr ? 0 : glyph->Width;
}

// Pixels beyond the bitmap are dropped, as the toolkit's painter drops them.
void GlyphTableSource::TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8,
                               const FontSpec& font, Color background) const {
    const GlyphImage* glyph = Find(utf8, font);
    // Keeps the index into Ink in range: a 5 by 7 entry must hold exactly 35 characters.
    if (glyph == nullptr || glyph->Ink.size() != static_cast<std::size_t>(glyph->Width) *
                                                     static_cast<std::size_t>(glyph->Height)) {
        return;
    }
    for (int row = 0; row < glyph->Height; ++row) {
        for (int column = 0; column < glyph->Width; ++column) {
            const long px = long{x} + column;
            const long py = long{y} + row;
            if (px < 0 || py < 0 || px >= bitmap.Width() || py >= bitmap.Height()) {
                continue;
            }
            // Rows follow each other without separators: at width 5, row 2, column 3 is character
            // 13.
            const std::size_t at =
                static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph->Width) +
                static_cast<std::size_t>(column);
            // Every character but '#' paints the background, so the box covers what was there.
            bitmap.Row(static_cast<int>(py))[px] =
                glyph->Ink[at] == '#' ? font.FontColor : background;
        }
    }
}

}  // namespace zandvonk
