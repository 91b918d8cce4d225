#pragma once

#include <cstdint>

#include "game_state/game_state.h"
#include "model/board.h"
#include "model/line_eq.h"
#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/bitmap.h"
#include "render/canvas.h"
#include "render/text_source.h"

namespace zandvonk {

// The field's own colours; the bevels' brightest and darkest shades are the
// plain White and Black.
namespace field_color {
inline constexpr Color EdgeGray = Rgb(0x98, 0x98, 0x98);
inline constexpr Color ShadeLight = Rgb(0xD6, 0xD6, 0xD6);
inline constexpr Color ShadeDark = Rgb(0x63, 0x63, 0x63);
}  // namespace field_color

// Inset of the first bevel ring; the second lies as far again inside.
inline constexpr double BevelStep = 0.707107;
// An up-right or down-left edge steeper than this : 1, or flatter than
// 1 : this, is shaded as the vertical or horizontal edge it nearly is.
inline constexpr double SteepRatio = 100;

// The shade of a bevel edge running from A to B, with the cell on its left.
Color EdgeShade(TFieldPoint A, TFieldPoint B);

// The colour of an opened cell's count (1 and up).
Color NumberColor(int32_t Count);

// What a cell shows over its face at its label point.
enum class CellGlyph : uint8_t { None, Number, Flag, QuestionMark, Mine, Cross };

struct GlyphOfCell {
    CellGlyph Kind = CellGlyph::None;
    int32_t Count = 0;  // the number's value
};

// The picture of the playing field: a 564 x 365 bitmap, one pixel per field
// unit, that every change of the game redraws whole and then copies into the
// window image in one step. It reads the game and changes none of it.
//
// Boards may come from the store file, so vertex counts outside 0..46 are
// clamped and coordinates may be anything: far-off or NaN points are dropped
// by the clipping and the pixel rounding, never indexed.
class FieldPicture {
public:
    // text draws the numbers; without one, counts are left out.
    explicit FieldPicture(const TextSource* text);
    FieldPicture(const FieldPicture&) = delete;
    FieldPicture& operator=(const FieldPicture&) = delete;

    // Once per game, after the board is copied into the game.
    void ComputeLabelPoints(const TBoard& board);

    // Redraws every cell with PressedCell (0 = none) and the chord
    // neighbours it implies shown flat, and shows the result in image.
    void DrawBoard(const GameState& game, int32_t PressedCell, Bitmap& image);

    void ClearBoardBitmap();
    void DrawBorders();
    // Clips S to the field and draws it in the current pen, end pixel left out.
    void DrawFieldSegment(TFieldSegment S);
    void DrawOutline(const TBoard& board, int32_t Cell);
    void DrawBevel(const TBoard& board, int32_t Cell, bool InRed);
    void DrawCellNumber(const GameState& game, int32_t Cell);
    void DrawNumber(int32_t Cell, int32_t Count);
    void ShowBoard(Bitmap& image) const;

    // Draws the cell's glyph as the last DrawBoard left it (Glyphs) onto
    // canvas, a number in the field's font on canvas's brush; the pictures
    // over the cells' faces (a focus ring) use it to keep the glyph in view.
    void DrawGlyph(int32_t Cell, Canvas& canvas) const;
    const TextSource* Text() const { return text_; }

    Bitmap BoardBitmap;
    Canvas BoardCanvas;
    CellArray<TFieldPoint> LabelPoints;
    CellArray<GlyphOfCell> Glyphs;

private:
    void DrawRecordedGlyph(int32_t Cell, GlyphOfCell glyph);

    const TextSource* text_;
};

}  // namespace zandvonk
