#include "render/cell_icons.h"

#include "model/window_layout.h"

namespace zandvonk {

void DrawFlag(Canvas& board, TFieldPoint LabelPoint) {
    const Pixel a = BitmapPixelOf(LabelPoint);
    const int X0 = a.X - 3;
    const int Y0 = a.Y - 6;

    // 1. The red pennant, a triangle shrinking downwards.
    board.PenColor = Red;
    for (int j = 0; j <= 3; ++j) {
        Line(board, X0, Y0 + j, X0 + 4 - j, Y0 + j);
    }
    // 2. Its maroon shadow against the pole, drawn leftwards from the pole.
    board.PenColor = Maroon;
    for (int j = 0; j <= 3; ++j) {
        Line(board, X0 + 4, Y0 + j, X0 + 3 - j, Y0 + j);
    }
    // 3. The pole and its two-step foot.
    board.PenColor = Black;
    Line(board, X0 + 4, Y0 + 4, X0 + 4, Y0 + 9);
    Line(board, X0 + 3, Y0 + 9, X0 + 6, Y0 + 9);
    Line(board, X0 + 1, Y0 + 10, X0 + 8, Y0 + 10);
}

void DrawQuestionMark(Canvas& board, TFieldPoint LabelPoint) {
    const Pixel a = BitmapPixelOf(LabelPoint);
    const int X0 = a.X - 3;
    const int Y0 = a.Y - 6;

    // 1. The blue body of the hook and the dot.
    board.PenColor = Blue;
    Line(board, X0 + 1, Y0, X0 + 4, Y0);
    Line(board, X0, Y0 + 1, X0 + 5, Y0 + 1);
    board.SetPixel(X0, Y0 + 2, Blue);
    Line(board, X0 + 4, Y0 + 2, X0 + 6, Y0 + 2);
    Line(board, X0 + 4, Y0 + 3, X0 + 6, Y0 + 3);
    Line(board, X0 + 3, Y0 + 4, X0 + 5, Y0 + 4);
    Line(board, X0 + 2, Y0 + 5, X0 + 4, Y0 + 5);
    Line(board, X0 + 2, Y0 + 6, X0 + 4, Y0 + 6);
    Line(board, X0 + 2, Y0 + 8, X0 + 4, Y0 + 8);
    Line(board, X0 + 2, Y0 + 9, X0 + 4, Y0 + 9);

    // 2. The navy shading on the right of each stroke.
    board.PenColor = Navy;
    Line(board, X0 + 4, Y0, X0 + 7, Y0 + 3);
    Line(board, X0 + 4, Y0 + 5, X0 + 7, Y0 + 2);
    board.SetPixel(X0 + 4, Y0 + 6, Navy);
    Line(board, X0 + 4, Y0 + 8, X0 + 4, Y0 + 10);
    board.SetPixel(X0 + 1, Y0 + 2, Navy);
}

void DrawMine(Canvas& board, TFieldPoint LabelPoint) {
    const Pixel a = BitmapPixelOf(LabelPoint);
    const int X0 = a.X - 4;
    const int Y0 = a.Y - 6;

    // 1. Two diagonal spikes, the body, and the straight spikes through the
    // centre (X0+5, Y0+5).
    board.PenColor = Black;
    Line(board, X0 + 1, Y0 + 1, X0 + 10, Y0 + 10);
    Line(board, X0 + 1, Y0 + 9, X0 + 10, Y0);
    Line(board, X0 + 4, Y0 + 2, X0 + 4, Y0 + 9);
    Line(board, X0 + 6, Y0 + 2, X0 + 6, Y0 + 9);
    Line(board, X0 + 2, Y0 + 4, X0 + 9, Y0 + 4);
    Line(board, X0 + 2, Y0 + 6, X0 + 9, Y0 + 6);
    Line(board, X0 + 5, Y0, X0 + 5, Y0 + 11);
    Line(board, X0, Y0 + 5, X0 + 11, Y0 + 5);

    // 2. The highlight.
    board.SetPixel(X0 + 4, Y0 + 4, Silver);
    board.SetPixel(X0 + 5, Y0 + 4, Gray);
}

void DrawCross(Canvas& board, TFieldPoint LabelPoint) {
    const Pixel a = BitmapPixelOf(LabelPoint);
    const int X0 = a.X - 4;
    const int Y0 = a.Y - 6;

    // 1. The maroon shadow one row below the cross.
    board.PenColor = Maroon;
    Line(board, X0, Y0 + 1, X0 + 9, Y0 + 10);
    Line(board, X0 + 9, Y0 + 1, X0, Y0 + 10);
    board.SetPixel(X0, Y0 + 9, Maroon);
    board.SetPixel(X0 + 9, Y0 + 9, Maroon);

    // 2. The red strokes, two pixels thick, over the shadow.
    board.PenColor = Red;
    Line(board, X0, Y0, X0 + 9, Y0 + 9);
    Line(board, X0 + 1, Y0, X0 + 10, Y0 + 9);
    Line(board, X0 + 8, Y0, X0 - 1, Y0 + 9);
    Line(board, X0 + 9, Y0, X0, Y0 + 9);
}

}  // namespace zandvonk
