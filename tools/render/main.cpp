// zandvonk-render: one board of a store file drawn as the game would show it
// at the start of a game (or with every cell opened, won, or under way with
// focus rings), written as a PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QString>
#include <cstdio>
#include <span>

#include "common/store_slot.h"
#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "model/window_layout.h"
#include "qt_text/qt_text_source.h"
#include "render/faces.h"
#include "render/field_picture.h"
#include "render/focus_overlay.h"
#include "render/focus_sample.h"
#include "render/render_options.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"

using namespace zandvonk;
using namespace zandvonk::render_tool;

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitBadArguments = 2;

}  // namespace

int main(int argc, char** argv) {
    RenderOptions options;
    const std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (const auto error = ParseOptions(args, options)) {
        std::fprintf(stderr, "zandvonk-render: %s\n\n%s", error->c_str(), Usage);
        return ExitBadArguments;
    }
    if (options.help) {
        std::fputs(Usage, stdout);
        return 0;
    }

    // Glyphs need a running application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    TStoreRecord store;
    const TMinefield* slot =
        tools::LoadStoreSlot("zandvonk-render", options.storePath, options.slot, store);
    if (slot == nullptr) {
        return ExitFailed;
    }

    using Opened = RenderOptions::Opened;
    GameState game;
    game.GameBoard = *slot;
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
    FocusSample sample;
    if (options.focus != FocusRings::None) {
        SeededRandom random(options.minesSeed);
        sample = SetUpFocusSample(game, random);
    }

    // The frame's background comes from where the window takes it, the button
    // colour of the application's palette: here the offscreen platform's,
    // so the picture does not depend on the desktop it is made on.
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    const Color formColour =
        Rgb(static_cast<uint8_t>(face.red()), static_cast<uint8_t>(face.green()),
            static_cast<uint8_t>(face.blue()));

    QtTextSource text;
    Bitmap image(ImageWidth, ImageHeight);
    Canvas imageCanvas(image, &text);
    DrawFrame(imageCanvas, formColour);
    const bool won = options.open == Opened::Won;
    DrawCounter(imageCanvas, Counter::Mines, won ? 0 : MineCount);
    DrawCounter(imageCanvas, Counter::Clock, options.clock);
    const FaceBitmaps faces = MakeFaces();
    RaiseFaceButton(imageCanvas, faces);
    if (won) {
        ShowFace(imageCanvas, faces, Face::Won);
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
        std::printf("focus rings: covered cell %d, numbered cell %d, flagged cell %d\n",
                    sample.Covered, sample.Numbered, sample.Flagged);
    }

    const QImage picture(reinterpret_cast<const uchar*>(image.Data()), image.Width(),
                         image.Height(), image.BytesPerLine(), QImage::Format_RGB32);
    if (!picture.save(QString::fromLocal8Bit(options.outPath.c_str()), "PNG")) {
        std::fprintf(stderr, "zandvonk-render: cannot write '%s'\n", options.outPath.c_str());
        return ExitFailed;
    }
    return 0;
}
