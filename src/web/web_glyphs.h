#pragma once

#include <span>

#include "render/glyph_table.h"

namespace zandvonk {

// The field's texts as the desktop's font draws them, recorded at build
// time by zandvonk-glyphs.
std::span<const GlyphImage> WebGlyphTable();

}  // namespace zandvonk
