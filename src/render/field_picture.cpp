#include <algorithm>
#include <string>

#include "model/window_layout.h"
#include "render/cell_icons.h"
#include "render/drawing_geometry.h"
#include "render/field_picture.h"

namespace zandvonk {

Color NumberColor(int32_t Count) {
    switch (Count) {
        case 1:
            return Rgb(0x00, 0x00, 0xFF);  // blue
        case 2:
            return Rgb(0x00, 0x80, 0x00);  // green
        case 3:
            return Rgb(0xFF, 0x00, 0x00);  // red
        case 4:
            return Rgb(0x00, 0x00, 0x80);  // navy
        case 5:
            return Rgb(0x80, 0x00, 0x80);  // purple
        default:
            return Rgb(0x00, 0xFF, 0x00);  // lime, 6 and more
    }
}

FieldPicture::FieldPicture(const TextSource* text)
    : BoardBitmap(FieldWidth, FieldHeight, Silver), BoardCanvas(BoardBitmap, text), text_(text) {
    BoardCanvas.BrushColor = Silver;
    BoardCanvas.Font.Bold = true;
    BoardCanvas.Font.PixelHeight = 15;
    Glyphs.Fill({});
}

void FieldPicture::ComputeLabelPoints(const TBoard& board) {
    zandvonk::ComputeLabelPoints(board, LabelPoints);
}

void FieldPicture::DrawBoard(const GameState& game, int32_t PressedCell, Bitmap& image) {
    const TBoard& board = game.GameBoard;

    // 1. A clean field.
    ClearBoardBitmap();
    DrawBorders();

    // 2. The cells shown flat because they are being pressed. A question mark
    // stays raised under a single press (the press will not open it), but a
    // chord shows it flat with the covered cells around.
    CellArray<bool> Pressed;
    Pressed.Fill(false);
    if (IsCell(PressedCell)) {
        if (game.CellState[PressedCell] != TCellState::csQuestion) {
            Pressed[PressedCell] = true;
        }
        if (game.ChordMode) {
            for (int k = 1; k <= CellCount; ++k) {
                if (board.Adjacent[PressedCell][k] == 1 &&
                    (game.CellState[k] == TCellState::csCovered ||
                     game.CellState[k] == TCellState::csQuestion)) {
                    Pressed[k] = true;
                }
            }
        }
    }

    // 3. Every cell in order; a later cell's outline covers what an earlier
    // neighbour left on their shared edge.
    Glyphs.Fill({});
    for (int Cell = 1; Cell <= CellCount; ++Cell) {
        DrawOutline(board, Cell);
        switch (game.CellState[Cell]) {
            case TCellState::csCovered:
                if (!Pressed[Cell]) {
                    DrawBevel(board, Cell, false);
                }
                break;
            case TCellState::csOpened:
                DrawCellNumber(game, Cell);
                break;
            case TCellState::csFlagged:
                DrawBevel(board, Cell, false);
                DrawRecordedGlyph(Cell, {CellGlyph::Flag});
                break;
            case TCellState::csQuestion:
                if (!Pressed[Cell]) {
                    DrawBevel(board, Cell, false);
                }
                DrawRecordedGlyph(Cell, {CellGlyph::QuestionMark});
                break;
            case TCellState::csMineShown:
                DrawRecordedGlyph(Cell, {CellGlyph::Mine});
                break;
            case TCellState::csWrongFlag:
                DrawRecordedGlyph(Cell, {CellGlyph::Cross});
                break;
            case TCellState::csExploded: {
                // The red rings are 8-connected only, so the 4-connected fill
                // from the seed stays inside them.
                DrawBevel(board, Cell, true);
                const Pixel G = BitmapPixelOf(board.Points[Cell]);
                BoardCanvas.BrushColor = Red;
                BoardCanvas.FloodFill(G.X, G.Y, Silver);
                BoardCanvas.BrushColor = Silver;
                DrawRecordedGlyph(Cell, {CellGlyph::Mine});
                break;
            }
        }
    }

    // 4. Into the window in one copy.
    ShowBoard(image);
}

void FieldPicture::ClearBoardBitmap() {
    BoardCanvas.BrushColor = Silver;
    BoardCanvas.FillRect(0, 0, FieldWidth, FieldHeight);
}

void FieldPicture::DrawBorders() {
    // The bottom and right borders fall on row 365 and column 564, just
    // outside the bitmap; only the top row and the left column show.
    BoardCanvas.PenColor = field_color::EdgeGray;
    for (int k = 1; k <= 4; ++k) {
        DrawFieldSegment(FieldBorders[k]);
    }
}

void FieldPicture::DrawFieldSegment(TFieldSegment S) {
    TFieldSegment C;
    if (!ClipToField(S, C)) {
        return;
    }
    const Pixel from = BitmapPixelOf(C.P1);
    const Pixel to = BitmapPixelOf(C.P2);
    BoardCanvas.MoveTo(from.X, from.Y);
    BoardCanvas.LineTo(to.X, to.Y);
}

void FieldPicture::DrawOutline(const TBoard& board, int32_t Cell) {
    const int n = std::clamp(board.VertexCounts[Cell], 0, MaxVertices);
    const TPolygon& V = board.Polygons[Cell];
    BoardCanvas.PenColor = field_color::EdgeGray;
    for (int i = 0; i + 1 < n; ++i) {
        DrawFieldSegment({V[i], V[i + 1]});
    }
    // The closing edge runs from the first vertex to the last.
    if (n > 0) {
        DrawFieldSegment({V[0], V[n - 1]});
    }
}

void FieldPicture::DrawCellNumber(const GameState& game, int32_t Cell) {
    const int32_t Count = CountMinedNeighbours(game, Cell);
    if (Count > 0) {
        DrawNumber(Cell, Count);
    }
}

void FieldPicture::DrawNumber(int32_t Cell, int32_t Count) {
    DrawRecordedGlyph(Cell, {CellGlyph::Number, Count});
}

void FieldPicture::DrawRecordedGlyph(int32_t Cell, GlyphOfCell glyph) {
    Glyphs[Cell] = glyph;
    DrawGlyph(Cell, BoardCanvas);
}

void FieldPicture::DrawGlyph(int32_t Cell, Canvas& canvas) const {
    const TFieldPoint P = LabelPoints[Cell];
    const GlyphOfCell glyph = Glyphs[Cell];
    switch (glyph.Kind) {
        case CellGlyph::None:
            break;
        case CellGlyph::Number: {
            // Placed by the label point alone, not centred by the text's
            // width, so a two-digit count starts where a single digit would.
            const Pixel L = BitmapPixelOf(P);
            canvas.Font = BoardCanvas.Font;
            canvas.Font.FontColor = NumberColor(glyph.Count);
            canvas.TextOut(L.X - 5, L.Y - 8, std::to_string(glyph.Count));
            break;
        }
        case CellGlyph::Flag:
            DrawFlag(canvas, P);
            break;
        case CellGlyph::QuestionMark:
            DrawQuestionMark(canvas, P);
            break;
        case CellGlyph::Mine:
            DrawMine(canvas, P);
            break;
        case CellGlyph::Cross:
            DrawCross(canvas, P);
            break;
    }
}

void FieldPicture::ShowBoard(Bitmap& image) const {
    Canvas window(image);
    window.CopyRect(BoardLeft, BoardTop, BoardBitmap, 0, 0, FieldWidth, FieldHeight);
}

}  // namespace zandvonk
