// Texts drawn from a recorded table come out as the toolkit draws them, to
// the pixel: recorded in the test, and as the glyph tool writes them into a
// table that is compiled in (FieldGlyphs: the field's numbers and the
// pause's word).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <array>
#include <string>
#include <vector>

#include "qt_text/glyph_recording.h"
#include "qt_text/qt_text_source.h"
#include "render/glyph_table.h"

namespace zandvonk {

extern const std::array<GlyphImage, 9> FieldGlyphs;

namespace {

FontSpec FieldFont(Color colour) {
    FontSpec font;
    font.Bold = true;
    font.PixelHeight = 15;
    font.FontColor = colour;
    return font;
}

// Both sources draw text at (x, y) over a bitmap of its own colour; every
// pixel must agree, the edges' clipping included.
::testing::AssertionResult SameText(const TextSource& table, const QtTextSource& qt,
                                    std::string_view text, int x, int y) {
    const FontSpec font = FieldFont(Rgb(0, 0, 255));
    Bitmap expected(40, 30, Rgb(9, 9, 9));
    Bitmap actual(40, 30, Rgb(9, 9, 9));
    qt.TextOut(expected, x, y, text, font, Rgb(192, 192, 192));
    table.TextOut(actual, x, y, text, font, Rgb(192, 192, 192));
    if (table.TextWidth(text, font) != qt.TextWidth(text, font)) {
        return ::testing::AssertionFailure() << "width of '" << text << "'";
    }
    for (int r = 0; r < expected.Height(); ++r) {
        for (int c = 0; c < expected.Width(); ++c) {
            if (expected.Pixel(c, r) != actual.Pixel(c, r)) {
                return ::testing::AssertionFailure()
                       << "'" << text << "' at " << x << "," << y << ": pixel " << c << "," << r;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class GlyphTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "glyph_table_test";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
    const QtTextSource qt;
};

TEST_F(GlyphTable, RecordedTextsDrawAsTheToolkitDraws) {
    const std::vector<std::string> texts = {"1", "5", "8", "10", "Pauze"};
    std::vector<RecordedGlyph> recorded;
    for (const std::string& text : texts) {
        recorded.push_back(RecordGlyph(qt, text, FieldFont(0)));
    }
    std::vector<GlyphImage> table;
    for (const RecordedGlyph& glyph : recorded) {
        table.push_back({glyph.Text, glyph.Font.PixelHeight, glyph.Font.Bold, glyph.Width,
                         glyph.Height, glyph.Ink});
    }
    const GlyphTableSource source(table);
    for (const std::string& text : texts) {
        // Inside, and cut by each edge.
        for (auto [x, y] : {std::pair{3, 4}, {-4, 2}, {30, 20}, {2, -7}, {35, 28}}) {
            EXPECT_TRUE(SameText(source, qt, text, x, y));
        }
    }
    // A text or font it does not hold draws nothing.
    Bitmap bitmap(10, 10, Rgb(9, 9, 9));
    source.TextOut(bitmap, 0, 0, "9", FieldFont(Rgb(0, 0, 255)), Rgb(192, 192, 192));
    FontSpec plain = FieldFont(Rgb(0, 0, 255));
    plain.Bold = false;
    source.TextOut(bitmap, 0, 0, "1", plain, Rgb(192, 192, 192));
    EXPECT_EQ(source.TextWidth("9", FieldFont(0)), 0);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(bitmap.Pixel(c, r), Rgb(9, 9, 9));
        }
    }
}

TEST_F(GlyphTable, TheToolsTableHoldsTheFieldsTexts) {
    const GlyphTableSource source(FieldGlyphs);
    for (const char* text : {"1", "2", "3", "4", "5", "6", "7", "8", "Pauze"}) {
        ASSERT_NE(source.Find(text, FieldFont(0)), nullptr) << text;
        EXPECT_TRUE(SameText(source, qt, text, 5, 6));
        EXPECT_TRUE(SameText(source, qt, text, -3, 25));
    }
}

}  // namespace
}  // namespace zandvonk
