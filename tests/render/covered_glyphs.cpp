/*
 * Checks by pixel comparison whether the focus ring changes a number or icon that the board
 * picture shows. For each generated board it builds a set of games, draws a game without the ring,
 * and separately works out which cell's glyph owns which bitmap pixel. It then moves one overlay
 * over the cells in turn and compares the picture with the ringless one inside the cell's box. A
 * changed pixel with an owner counts against that cell, either as its own glyph or as a
 * neighbour's. The totals go back to the caller, and NoneCovered turns them into a test result.
 */
#include "render/covered_glyphs.h"

#include <algorithm>

#include "game_state/mine_placement.h"
#include "model/window_layout.h"
#include "render/canvas.h"
#include "render/cell_icons.h"
#include "render/field_picture.h"
#include "render/focus_overlay.h"
#include "render/focus_ring.h"
#include "support/generated_boards.h"

namespace zandvonk::test_support {

namespace {

// GlyphOwners takes a pixel as drawn when it differs from this colour, so a glyph using it would
// lose those pixels.
constexpr Color Marker = Rgb(1, 2, 3);  // a colour no drawing makes
constexpr int ReportedCases = 5;

// Games on board that between them put every glyph on every cell: all cells
// opened (a number or the mine), then flags, question marks, crossed-out
// flags and exploded mines taking turns over the cells.
std::vector<GameState> EveryGlyph(const TMinefield& board, uint32_t seed) {
    GameState opened;
    opened.GameBoard = board;
    SeededRandom random(seed);
    // The mines must lie before the states are chosen, because the loop below reads Mined. The
    // board's own seed is used again, so a reported seed gives back the same game.
    PlaceMines(opened, random);
    for (int32_t c = 1; c <= CellCount; ++c) {
        opened.CellState[c] = opened.Mined[c] ? TCellState::csMineShown : TCellState::csOpened;
    }
    std::vector<GameState> games{opened};
    constexpr TCellState Marked[] = {TCellState::csFlagged, TCellState::csQuestion,
                                     TCellState::csWrongFlag, TCellState::csExploded};
    // The turn shifts the pattern by one cell, so four turns give a cell all four marks. Cell 1
    // takes index 1, 2, 3 and then 0: question mark, wrong flag, exploded, flag. Whether the cell
    // is mined plays no part.
    for (std::size_t turn = 0; turn < 4; ++turn) {
        GameState marked = opened;
        for (int32_t c = 1; c <= CellCount; ++c) {
            marked.CellState[c] = Marked[(static_cast<std::size_t>(c) + turn) % 4];
        }
        games.push_back(marked);
    }
    return games;
}

// Which cell's number or icon each board-bitmap pixel shows (0: none), as
// the field's glyphs are defined: each drawn alone around its label point,
// a later cell's over an earlier one's.
std::vector<int32_t> GlyphOwners(const GameState& game, const CellArray<TFieldPoint>& labelPoints,
                                 const TextSource& text) {
    constexpr int Reach = 20;  // beyond every glyph's pixels from its label point
    std::vector<int32_t> owners(std::size_t{FieldWidth} * FieldHeight, 0);
    // One scratch bitmap serves all cells. Only the square around the current label point is wiped
    // and then scanned, so what earlier cells left elsewhere does no harm.
    Bitmap glyph(FieldWidth, FieldHeight, Marker);
    Canvas canvas(glyph, &text);
    canvas.Font.Bold = true;
    canvas.Font.PixelHeight = 15;
    for (int32_t c = 1; c <= CellCount; ++c) {
        const TFieldPoint P = labelPoints[c];
        const Pixel L = BitmapPixelOf(P);
        // Set again for each cell, so the wipe is in Marker whatever brush colour the previous
        // drawing left behind.
        canvas.BrushColor = Marker;
        canvas.FillRect(L.X - Reach, L.Y - Reach, L.X + Reach, L.Y + Reach);
        switch (game.CellState[c]) {
            case TCellState::csOpened:
                if (const int32_t count = CountMinedNeighbours(game, c); count > 0) {
                    canvas.Font.FontColor = NumberColor(count);
                    // The offset puts the text's top-left corner where the field's numbers start:
                    // label point (100, 200) is bitmap pixel (100, 165), so the text begins at
                    // (95, 157).
                    canvas.TextOut(L.X - 5, L.Y - 8, std::to_string(count));
                }
                break;
            case TCellState::csFlagged:
                DrawFlag(canvas, P);
                break;
            case TCellState::csQuestion:
                DrawQuestionMark(canvas, P);
                break;
            case TCellState::csMineShown:
            case TCellState::csExploded:
                DrawMine(canvas, P);
                break;
            case TCellState::csWrongFlag:
                DrawCross(canvas, P);
                break;
            case TCellState::csCovered:
                break;
        }
        // The square is clipped to the bitmap, since a label near an edge reaches past it: with
        // L.X at 10, x runs from 0 to 29.
        for (int y = std::max(0, L.Y - Reach); y < std::min<int>(FieldHeight, L.Y + Reach); ++y) {
            for (int x = std::max(0, L.X - Reach); x < std::min<int>(FieldWidth, L.X + Reach);
                 ++x) {
                if (glyph.Pixel(x, y) != Marker) {
                    owners[static_cast<std::size_t>(y) * FieldWidth + static_cast<std::size_t>(x)] =
                        c;
                }
            }
        }
    }
    return owners;
}

}  // namespace

CoveredGlyphs CountCoveredGlyphs(uint32_t firstSeed, uint32_t count, const TextSource& text) {
    CoveredGlyphs found;
    int reported = 0;
    const std::vector<TMinefield> boards = GeneratedBoards(firstSeed, count);
    for (uint32_t k = 0; k < count; ++k) {
        for (const GameState& game : EveryGlyph(boards[k], firstSeed + k)) {
            FieldPicture field(&text);
            // Must come before GlyphOwners below, which places its glyphs by these label points.
            field.ComputeLabelPoints(game.GameBoard);
            Bitmap designed(ImageWidth, ImageHeight, Marker);
            field.DrawBoard(game, 0, designed);
            const std::vector<int32_t> owners = GlyphOwners(game, field.LabelPoints, text);
            Bitmap image = designed;
            FocusOverlay overlay;
            for (int32_t cell = 1; cell <= CellCount; ++cell) {
                // The image is not reset between cells, so anything the overlay leaves behind from
                // an earlier cell also shows up as a difference.
                overlay.Move(field, game.GameBoard, cell, true, image);
                const bool numbered = game.CellState[cell] == TCellState::csOpened &&
                                      CountMinedNeighbours(game, cell) > 0;
                const bool icon = game.CellState[cell] != TCellState::csOpened &&
                                  game.CellState[cell] != TCellState::csCovered;
                bool own = false;
                bool neighbours = false;
                const PixelBox box = CellPixelBox(game.GameBoard, cell);
                for (int row = box.Top; row < box.Bottom; ++row) {
                    for (int column = box.Left; column < box.Right; ++column) {
                        // Boxes and owners count from the board bitmap's corner, the image from
                        // the window picture's, hence the shift. The box indexes owners unchecked,
                        // so it must stay within the field.
                        const int x = column + BoardLeft;
                        const int y = row + BoardTop;
                        const int32_t owner = owners[static_cast<std::size_t>(row) * FieldWidth +
                                                     static_cast<std::size_t>(column)];
                        if (owner != 0 && image.Pixel(x, y) != designed.Pixel(x, y)) {
                            (owner == cell ? own : neighbours) = true;
                        }
                    }
                }
                // These totals count cells per game, not pixels. An opened cell without mined
                // neighbours is neither numbered nor an icon, but can still add to
                // NeighboursCovered.
                found.Numbered += numbered ? 1 : 0;
                found.NumbersCovered += numbered && own ? 1 : 0;
                found.Icons += icon ? 1 : 0;
                found.IconsCovered += icon && own ? 1 : 0;
                found.NeighboursCovered += neighbours ? 1 : 0;
                // A cell that covers both its own and a neighbour's glyph is one case. Only the
                // first five are written out, while the totals go on counting.
                if ((own || neighbours) && ++reported <= ReportedCases) {
                    found.Cases += "seed ";
                    found.Cases +=
                        std::to_string(firstSeed + k) + " cell " + std::to_string(cell) + "; ";
                }
            }
        }
    }
    return found;
}

::testing::AssertionResult NoneCovered(const CoveredGlyphs& found) {
    // Without this, a run that looked at nothing, such as a count of 0, would pass with all its
    // totals at zero.
    if (found.Numbered == 0) {
        return ::testing::AssertionFailure() << "no numbered cell to look at";
    }
    if (found.NumbersCovered == 0 && found.IconsCovered == 0 && found.NeighboursCovered == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "covered: " << found.NumbersCovered << " of " << found.Numbered << " numbered cells, "
           << found.IconsCovered << " of " << found.Icons << " icons, a neighbour's glyph on "
           << found.NeighboursCovered << " cells; first: " << found.Cases;
}

}  // namespace zandvonk::test_support
