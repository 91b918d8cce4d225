#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qt_text/qt_text_source.h"
#include "render/text_source.h"

namespace zandvonk {

// One text in one font as the toolkit draws it, recorded for a
// GlyphTableSource: its box and which of the box's pixels get the font
// colour ('#') and which the background ('.'), row by row.
struct RecordedGlyph {
    std::string Text;
    FontSpec Font;
    int Width = 0;
    int Height = 0;
    std::string Ink;
};

RecordedGlyph RecordGlyph(const QtTextSource& source, std::string_view utf8, const FontSpec& font);

// The recorded texts as C++ source: a constexpr array of GlyphImage named
// `name` in namespace zandvonk.
std::string GlyphTableSourceCode(const std::vector<RecordedGlyph>& glyphs, std::string_view name);

}  // namespace zandvonk
