// zandvonk-glyphs: records texts in the field's font (bold, 15 pixels) as
// the toolkit draws them and writes them as C++ source, a table for a build
// that has no toolkit fonts to draw with:
//
//     zandvonk-glyphs OUT.cpp NAME TEXT...
//
// writes the array NAME of GlyphImage with one entry per TEXT.
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "qt_text/glyph_recording.h"
#include "qt_text/qt_text_source.h"

using namespace zandvonk;

int main(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]) == "--help") {
        std::fputs("Usage: zandvonk-glyphs OUT.cpp NAME TEXT...\n", argc < 3 ? stderr : stdout);
        return argc < 3 ? 2 : 0;
    }
    // Glyphs need a running application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QtTextSource source;
    FontSpec font;
    font.Bold = true;
    font.PixelHeight = 15;
    std::vector<RecordedGlyph> glyphs;
    for (int i = 3; i < argc; ++i) {
        glyphs.push_back(RecordGlyph(source, argv[i], font));
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << GlyphTableSourceCode(glyphs, argv[2]);
    out.close();
    if (!out) {
        std::fprintf(stderr, "zandvonk-glyphs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
