// A whole new game as the window runs it, from taking the board to showing
// the field, with the drawing of the real window image: as designed, and
// without guessing, where the search for the mines comes in. Each new game is
// timed on its own, over boards taken in turn from a set of generated ones;
// reported are the median, 99th percentile and largest time.
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/box_text.h"
#include "bench/silent_view.h"
#include "bench/timings.h"
#include "game/game.h"
#include "generator/board_ring.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "model/window_layout.h"
#include "render/faces.h"
#include "render/field_picture.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"
#include "support/generated_boards.h"

namespace zandvonk {
namespace {

constexpr uint32_t BoardCount = 64;

// The window's screen work on its own image, without a window system.
class DrawingView final : public GameView {
public:
    explicit DrawingView(const Game*& game) : game_(game), field_(&text_) {
        Canvas image(image_, &text_);
        DrawFrame(image, Rgb(240, 240, 240));
    }

    void ShowFace(Face face) override {
        Canvas image(image_, &text_);
        zandvonk::ShowFace(image, faces_, face);
    }
    void RaiseFaceButton() override {
        Canvas image(image_, &text_);
        zandvonk::RaiseFaceButton(image, faces_);
    }
    void PressFaceButton() override {
        Canvas image(image_, &text_);
        zandvonk::PressFaceButton(image, faces_);
    }
    void DrawCounter(Counter which, int value) override {
        Canvas image(image_, &text_);
        zandvonk::DrawCounter(image, which, value);
    }
    void ComputeLabelPoints() override { field_.ComputeLabelPoints(game_->State().GameBoard); }
    void ClearBoardBitmap() override { field_.ClearBoardBitmap(); }
    void DrawBorders() override { field_.DrawBorders(); }
    void DrawBoard(int pressedCell) override {
        field_.DrawBoard(game_->State(), pressedCell, image_);
    }
    void SetBusyCursor(bool) override {}
    void ProcessPendingEvents() override {}
    std::optional<std::string> AskName(const NamePrompt&) override { return std::nullopt; }
    void BestTimesChanged(PlayMode) override {}
    void ShowBestTimes(PlayMode) override {}

private:
    const Game*& game_;
    BoxText text_;
    Bitmap image_{ImageWidth, ImageHeight};
    FaceBitmaps faces_ = MakeFaces();
    FieldPicture field_;
};

void RunNewGames(benchmark::State& state, PlayMode mode) {
    static const std::vector<TMinefield> boards = test_support::GeneratedBoards(1, BoardCount);
    auto records = std::make_unique<GameRecords>();
    TStoreRecord* store = &records->Store;
    SetStoreDefaults(*store);
    ResetScores(records->Mode.Scores);
    BoardRing ring(store->Slots);
    SeededRandom random(2011);
    const Game* shown = nullptr;
    DrawingView view(shown);
    Game game(view, ring, random, *records);
    shown = &game;
    game.SetPlayMode(mode);

    std::size_t next = 0;
    std::vector<double> millis;
    for (auto _ : state) {
        // The generator's part, outside the time: a ready board in every slot.
        state.PauseTiming();
        FillEmptySlots(ring, *store, boards, next);
        state.ResumeTiming();
        millis.push_back(MillisOf([&] { game.NewGame(); }));
    }
    ReportTimes(state, millis);
}

void BM_NewGame(benchmark::State& state) {
    RunNewGames(state, PlayMode::Normal);
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_NewGameWithoutGuessing(benchmark::State& state) {
    RunNewGames(state, PlayMode::WithoutGuessing);
}
BENCHMARK(BM_NewGameWithoutGuessing)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
}  // namespace zandvonk
