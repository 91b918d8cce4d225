#pragma once

#include <QFont>

#include "render/text_source.h"

namespace zandvonk {

// Text from the toolkit's default sans-serif face, drawn straight into the
// bitmap's own pixels. Glyphs are not antialiased, so every pixel of the text
// box is either the font colour or the background. A QGuiApplication must
// exist while it is used.
class QtTextSource : public TextSource {
public:
    int TextWidth(std::string_view utf8, const FontSpec& font) const override;
    void TextOut(Bitmap& bitmap, int x, int y, std::string_view utf8, const FontSpec& font,
                 Color background) const override;

    // The height of the opaque box TextOut paints, in pixels.
    int TextHeight(const FontSpec& font) const;

    static QFont MakeFont(const FontSpec& font);
};

}  // namespace zandvonk
