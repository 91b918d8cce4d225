#include "web/web_glyphs.h"

#include <array>

namespace zandvonk {

// Made by the glyph tool in the build tree; the build gives its length.
extern const std::array<GlyphImage, ZANDVONK_WEB_GLYPH_COUNT> WebGlyphs;

std::span<const GlyphImage> WebGlyphTable() {
    return WebGlyphs;
}

}  // namespace zandvonk
