#include "render/sample_picture.h"

#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "model/constants.h"
#include "model/random_source.h"
#include "model/window_layout.h"
#include "render/canvas.h"
#include "render/faces.h"
#include "render/field_picture.h"
#include "render/focus_overlay.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"

namespace zandvonk::render_tool {

namespace {

// Every kind of cell a lost game shows, in cell order: the first mine
// exploded, the second flagged, the other mines shown, a wrong flag and a
// question mark on the first two safe cells; the rest stay opened.
void MarkLostGame(GameState& game) {
    int32_t mines = 0;
    int32_t safe = 0;
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (game.Mined[j]) {
            game.CellState[j] = mines == 0   ? TCellState::csExploded
                                : mines == 1 ? TCellState::csFlagged
                                             : TCellState::csMineShown;
            ++mines;
        } else {
            if (safe == 0) {
                game.CellState[j] = TCellState::csWrongFlag;
            } else if (safe == 1) {
                game.CellState[j] = TCellState::csQuestion;
            }
            ++safe;
        }
    }
}

// What the mine counter shows: the mines less the flags, right or wrong.
int MinesUnflagged(const RenderOptions& options) {
    using Opened = RenderOptions::Opened;
    switch (options.open) {
        case Opened::Won:
            return 0;
        case Opened::Lost:
            return MineCount - 2;
        default:
            return MineCount;
    }
}

}  // namespace

Bitmap DrawSamplePicture(const TBoard& board, const RenderOptions& options, const TextSource& text,
                         Color formColour, FocusSample& sample) {
    using Opened = RenderOptions::Opened;
    GameState game;
    game.GameBoard = board;
    game.Mined.Fill(false);
    game.CellState.Fill(options.open == Opened::None ? TCellState::csCovered
                                                     : TCellState::csOpened);
    if (options.open != Opened::None) {
        // The mines as a new game places them, the safe corner kept free.
        SeededRandom random(options.minesSeed);
        PlaceMines(game, random);
    }
    if (options.open == Opened::Won) {
        // As the won game leaves the field: a flag on every mine.
        for (int32_t j = 1; j <= CellCount; ++j) {
            if (game.Mined[j]) {
                game.CellState[j] = TCellState::csFlagged;
            }
        }
    }
    if (options.open == Opened::Lost) {
        MarkLostGame(game);
    }
    if (options.focus != FocusRings::None) {
        SeededRandom random(options.minesSeed);
        sample = SetUpFocusSample(game, random);
    }

    Bitmap image(ImageWidth, ImageHeight);
    Canvas imageCanvas(image, &text);
    DrawFrame(imageCanvas, formColour);
    DrawCounter(imageCanvas, Counter::Mines, MinesUnflagged(options));
    DrawCounter(imageCanvas, Counter::Clock, options.clock);
    const FaceBitmaps faces = MakeFaces();
    RaiseFaceButton(imageCanvas, faces);
    if (options.open == Opened::Won) {
        ShowFace(imageCanvas, faces, Face::Won);
    } else if (options.open == Opened::Lost) {
        ShowFace(imageCanvas, faces, Face::Lost);
    }

    FieldPicture field(&text);
    field.ComputeLabelPoints(game.GameBoard);
    field.ClearBoardBitmap();
    field.DrawBorders();
    field.DrawBoard(game, 0, image);
    if (options.focus != FocusRings::None) {
        const FocusRings kinds[] = {FocusRings::Covered, FocusRings::Numbered, FocusRings::Flagged};
        const int32_t cells[] = {sample.Covered, sample.Numbered, sample.Flagged};
        Bitmap scratch(FieldWidth, FieldHeight);
        for (int k = 0; k < 3; ++k) {
            if (cells[k] != 0 && (options.focus == FocusRings::All || options.focus == kinds[k])) {
                DrawFocusRingOverField(field, game.GameBoard, cells[k], image, scratch);
            }
        }
    }
    return image;
}

}  // namespace zandvonk::render_tool
