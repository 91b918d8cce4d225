// The whole-field redraw that runs on every mouse move over a new cell:
// every cell covered, every cell opened, and a chord press; and one plain
// fill of the field bitmap as the yardstick for the rest.
#include <atomic>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/box_text.h"

#include "game_state/game_state.h"
#include "game_state/mine_placement.h"
#include "generator/board_generator.h"
#include "model/random_source.h"
#include "model/window_layout.h"
#include "render/field_picture.h"

namespace zandvonk {
namespace {

// A generated board with its mines placed as a new game places them, every
// cell in the given state.
std::unique_ptr<GameState> MakeGame(TCellState all) {
    auto generator = std::make_unique<BoardGenerator>();
    SeededRandom random(2007);
    const std::atomic<bool> stop{false};
    generator->GenerateBoard(random, stop);
    auto game = std::make_unique<GameState>();
    game->GameBoard = generator->WorkBoard;
    PlaceMines(*game, random);
    game->CellState.Fill(all);
    return game;
}

void RunDrawBoard(benchmark::State& state, const GameState& game, int pressed) {
    BoxText text;
    FieldPicture picture(&text);
    Bitmap image(ImageWidth, ImageHeight);
    picture.ComputeLabelPoints(game.GameBoard);
    for (auto _ : state) {
        picture.DrawBoard(game, pressed, image);
        benchmark::DoNotOptimize(image.Data());
        benchmark::ClobberMemory();
    }
}

void BM_DrawBoardCovered(benchmark::State& state) {
    const auto game = MakeGame(TCellState::csCovered);
    RunDrawBoard(state, *game, 0);
}
BENCHMARK(BM_DrawBoardCovered)->Unit(benchmark::kMicrosecond);

void BM_DrawBoardOpened(benchmark::State& state) {
    const auto game = MakeGame(TCellState::csOpened);
    RunDrawBoard(state, *game, 0);
}
BENCHMARK(BM_DrawBoardOpened)->Unit(benchmark::kMicrosecond);

// Both buttons on the opened cell with the most neighbours; the rest covered.
void BM_DrawBoardChord(benchmark::State& state) {
    const auto game = MakeGame(TCellState::csCovered);
    int centre = 1;
    int most = -1;
    for (int c = 1; c <= CellCount; ++c) {
        int neighbours = 0;
        for (int k = 1; k <= CellCount; ++k) {
            neighbours += game->GameBoard.Adjacent[c][k] == 1 ? 1 : 0;
        }
        if (neighbours > most) {
            most = neighbours;
            centre = c;
        }
    }
    game->Mined[centre] = false;
    game->CellState[centre] = TCellState::csOpened;
    game->ChordMode = true;
    state.counters["pressed"] = most;
    RunDrawBoard(state, *game, centre);
}
BENCHMARK(BM_DrawBoardChord)->Unit(benchmark::kMicrosecond);

void BM_FillFieldBitmap(benchmark::State& state) {
    Bitmap bitmap(FieldWidth, FieldHeight);
    Canvas canvas(bitmap);
    canvas.BrushColor = Silver;
    for (auto _ : state) {
        canvas.FillRect(0, 0, FieldWidth, FieldHeight);
        benchmark::DoNotOptimize(bitmap.Data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillFieldBitmap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandvonk
