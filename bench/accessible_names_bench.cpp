// What a screen reader costs the game: the names and neighbour lists of all
// 42 cells, read in one sweep over the field, and the check for changed
// cells that every redraw of the field runs, here with no screen reader
// listening, as in nearly every game.
#include <QApplication>
#include <QString>
#include <atomic>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/silent_view.h"
#include "game/game.h"
#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "generator/board_generator.h"
#include "generator/board_ring.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "render/bitmap.h"
#include "ui/accessibility/accessible_game.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/widgets/window_image.h"

namespace zandvonk {
namespace {

// A generated board with its mines placed, the safe cells from the corner's
// side opened, as in the middle of a game.
void MidGame(GameState& game) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(2007);
    const std::atomic<bool> stop{false};
    generator->GenerateBoard(random, stop);
    game.GameBoard = generator->WorkBoard;
    PlaceMines(game, random);
    game.CellState.Fill(TCellState::csCovered);
    for (int c = 1; c <= CellCount / 2; ++c) {
        game.CellState[c] = game.Mined[c] ? TCellState::csFlagged : TCellState::csOpened;
    }
}

void BM_AccessibleCellNames(benchmark::State& state) {
    auto game = std::make_unique<GameState>();
    MidGame(*game);
    for (auto _ : state) {
        for (int c = 1; c <= CellCount; ++c) {
            QString name = AccessibleNames::CellName(*game, c);
            benchmark::DoNotOptimize(name);
        }
    }
    state.counters["cells"] = CellCount;
}
BENCHMARK(BM_AccessibleCellNames)->Unit(benchmark::kMicrosecond);

void BM_AccessibleCellDescriptions(benchmark::State& state) {
    auto game = std::make_unique<GameState>();
    MidGame(*game);
    for (auto _ : state) {
        for (int c = 1; c <= CellCount; ++c) {
            QString description = AccessibleNames::CellNeighbours(*game, c);
            benchmark::DoNotOptimize(description);
        }
    }
}
BENCHMARK(BM_AccessibleCellDescriptions)->Unit(benchmark::kMicrosecond);

// One cell opened and closed again between redraws, so every check finds a
// change to tell.
void BM_AccessibleChangeCheck(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "zandvonk-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);

    SilentView view;
    auto records = std::make_unique<GameRecords>();
    TStoreRecord* store = &records->Store;
    SetStoreDefaults(*store);
    BoardRing ring(store->Slots);
    SeededRandom random(1);
    Game game(view, ring, random, *records);
    MidGame(game.MutableState());
    Bitmap picture(ImageWidth, ImageHeight);
    WindowImage image(nullptr, picture);
    const CellArray<TFieldPoint> labels{};
    AccessibleGame accessible(game, image, labels);
    TCellState& changing = game.MutableState().CellState[CellCount];
    for (auto _ : state) {
        changing =
            changing == TCellState::csCovered ? TCellState::csQuestion : TCellState::csCovered;
        accessible.BoardDrawn();
    }
}
BENCHMARK(BM_AccessibleChangeCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandvonk
