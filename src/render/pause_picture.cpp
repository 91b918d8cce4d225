#include "render/pause_picture.h"

#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/canvas.h"
#include "render/field_picture.h"

namespace zandvonk {

void DrawPausePicture(Bitmap& image, const TextSource* text, std::string_view word) {
    Bitmap field(FieldWidth, FieldHeight, Silver);
    Canvas canvas(field, text);
    // The top border on row 0 and the left one on column 0, as DrawBorders
    // leaves them; the other two fall outside the bitmap.
    canvas.PenColor = field_color::EdgeGray;
    Line(canvas, 0, 0, FieldWidth, 0);
    Line(canvas, 0, 0, 0, FieldHeight);
    if (text != nullptr) {
        canvas.BrushColor = Silver;
        canvas.Font.Bold = true;
        canvas.Font.PixelHeight = 15;
        canvas.Font.FontColor = Black;
        const int x = (FieldWidth - canvas.TextWidth(word)) / 2;
        const int y = (FieldHeight - canvas.Font.PixelHeight) / 2;
        canvas.TextOut(x, y, word);
    }
    Canvas window(image);
    window.CopyRect(BoardLeft, BoardTop, field, 0, 0, FieldWidth, FieldHeight);
}

}  // namespace zandvonk
