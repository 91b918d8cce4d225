/*
 * Records how the toolkit draws a text and writes such records out as C++ source. RecordGlyph
 * measures the text, draws it on a canvas of exactly that size and reads the pixels back into Ink
 * row by row. GlyphTableSourceCode cuts Ink into rows again by the same Width and Height, so Ink
 * must hold Width * Height characters.
 */
#include "qt_text/glyph_recording.h"

#include <cstdio>
#include <vector>

#include "render/bitmap.h"

namespace zandvonk {
namespace {

// Two colours no text is drawn in, to tell ink from background.
constexpr Color RecordInk = Rgb(1, 2, 3);
constexpr Color RecordBackground = Rgb(250, 251, 252);

// A C++ string literal for UTF-8 text, every byte outside plain ASCII
// letters and digits as an octal escape, so the source stays ASCII.
std::string Literal(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
            (byte >= 'a' && byte <= 'z') || byte == ' ') {
            literal += c;
        } else {
            char escape[8];
            // Three digits every time, so a digit that follows is not read as part of the escape:
            // byte 233 and then "1" give \3511.
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        }
    }
    return literal + "\"";
}

}  // namespace

RecordedGlyph RecordGlyph(const QtTextSource& source, std::string_view utf8, const FontSpec& font) {
    RecordedGlyph glyph{
        std::string(utf8), font, source.TextWidth(utf8, font), source.TextHeight(font), {}};
    // A text without width still has the font's height; both go to 0 so that the box matches the
    // empty Ink.
    if (glyph.Width <= 0 || glyph.Height <= 0) {
        glyph.Width = 0;
        glyph.Height = 0;
        return glyph;
    }
    Bitmap canvas(glyph.Width, glyph.Height, RecordBackground);
    FontSpec inked = font;
    inked.FontColor = RecordInk;
    source.TextOut(canvas, 0, 0, utf8, inked, RecordBackground);
    for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            glyph.Ink += canvas.Pixel(x, y) == RecordInk ? '#' : '.';
        }
    }
    return glyph;
}

std::string GlyphTableSourceCode(const std::vector<RecordedGlyph>& glyphs, std::string_view name) {
    std::string code =
        "// Made by zandvonk-glyphs from the toolkit's font; not to be edited.\n"
        "#include <array>\n\n#include \"render/glyph_table.h\"\n\nnamespace zandvonk {\n\n";
    // A const array at namespace scope has internal linkage unless declared extern first; this
    // line lets other source files link to it.
    code += "extern const std::array<GlyphImage, " + std::to_string(glyphs.size()) + "> " +
            std::string(name) + ";\n";
    code += "const std::array<GlyphImage, " + std::to_string(glyphs.size()) + "> " +
            std::string(name) + " = {{\n";
    for (const RecordedGlyph& glyph : glyphs) {
        code += "    {" + Literal(glyph.Text) + ", " + std::to_string(glyph.Font.PixelHeight) +
                ", " + (glyph.Font.Bold ? "true" : "false") + ", " + std::to_string(glyph.Width) +
                ", " + std::to_string(glyph.Height) + ",\n";
        for (int row = 0; row < glyph.Height; ++row) {
            // With Width 8, row 2 starts at character 16; the compiler joins the row literals into
            // one string.
            code += "     \"" +
                    glyph.Ink.substr(static_cast<std::size_t>(row * glyph.Width),
                                     static_cast<std::size_t>(glyph.Width)) +
                    "\"" + (row + 1 == glyph.Height ? "" : "\n");
        }
        // An empty box has written no row, so an empty literal stands in.
        code += glyph.Height == 0 ? "     \"\"},\n" : "},\n";
    }
    code += "}};\n\n}  // namespace zandvonk\n";
    return code;
}

}  // namespace zandvonk
