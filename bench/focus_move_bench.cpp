// One arrow key as the window runs it: the game moves the focus and the
// window's overlay puts back the old ring's box from the board bitmap and
// draws the new ring, with no redraw of the field. Beside it, the moves'
// table that the first arrow of a game computes, and the ring alone. The
// whole-field redraw it avoids is BM_DrawBoardCovered.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/box_text.h"
#include "game/game.h"
#include "game_state/focus_moves.h"
#include "generator/board_ring.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "model/window_layout.h"
#include "render/drawing_geometry.h"
#include "render/field_picture.h"
#include "render/focus_overlay.h"
#include "render/focus_ring.h"
#include "support/generated_boards.h"

namespace zandvonk {
namespace {

// The order in which the walk below tries the arrows.
constexpr std::array<Arrow, ArrowCount> TurnOrder = {Arrow::Right, Arrow::Down, Arrow::Left,
                                                     Arrow::Up};

int Area(const PixelBox& box) {
    return (box.Right - box.Left) * (box.Bottom - box.Top);
}

// The window's field and ring on its own image, without a window system;
// the rest of the screen work is left out.
class FieldView final : public GameView {
public:
    explicit FieldView(const Game*& game) : game_(game), field_(&text_) {}

    void ShowFace(Face) override {}
    void RaiseFaceButton() override {}
    void PressFaceButton() override {}
    void DrawCounter(Counter, int) override {}
    void ComputeLabelPoints() override { field_.ComputeLabelPoints(game_->State().GameBoard); }
    void ClearBoardBitmap() override { field_.ClearBoardBitmap(); }
    void DrawBorders() override { field_.DrawBorders(); }
    void DrawBoard(int pressedCell) override {
        field_.DrawBoard(game_->State(), pressedCell, image_);
        overlay_.FieldShown(field_, game_->State().GameBoard, image_);
    }
    void SetBusyCursor(bool) override {}
    void ProcessPendingEvents() override {}
    std::optional<std::string> AskName(const NamePrompt&) override { return std::nullopt; }
    void BestTimesChanged(PlayMode) override {}
    void ShowBestTimes(PlayMode) override {}
    void FocusChanged(int32_t cell, bool ringShown) override {
        const RingBoxes changed =
            overlay_.Move(field_, game_->State().GameBoard, cell, ringShown, image_);
        for (const PixelBox& box : {changed.Removed, changed.Drawn}) {
            repainted += Area(box);
        }
    }

    const FieldPicture& Field() const { return field_; }
    const Bitmap& Image() const { return image_; }
    double repainted = 0;  // window-image pixels handed on for repainting

private:
    const Game*& game_;
    BoxText text_;
    Bitmap image_{ImageWidth, ImageHeight};
    FieldPicture field_;
    FocusOverlay overlay_;
};

void BM_ArrowMove(benchmark::State& state) {
    const std::vector<TMinefield> boards = test_support::GeneratedBoards(1, 1);
    auto records = std::make_unique<GameRecords>();
    TStoreRecord* store = &records->Store;
    SetStoreDefaults(*store);
    store->Slots[1] = boards[0];
    ResetScores(records->Mode.Scores);
    BoardRing ring(store->Slots);
    SeededRandom random(2011);
    const Game* shown = nullptr;
    FieldView view(shown);
    Game game(view, ring, random, *records);
    shown = &game;
    game.NewGame();

    // A walk in which every arrow moves the focus: at each cell the first
    // arrow, in turn from the last one used, that leaves it.
    const FocusMoves moves = ComputeFocusMoves(game.State().GameBoard, view.Field().LabelPoints);
    std::vector<Arrow> walk;
    int32_t at = game.FocusCell();
    std::size_t turn = 0;
    for (int step = 0; step < 1000; ++step) {
        for (std::size_t k = 0; k < TurnOrder.size(); ++k) {
            const Arrow arrow = TurnOrder[(turn + k) % TurnOrder.size()];
            const int32_t to = moves.Move(at, arrow);
            if (to != at) {
                walk.push_back(arrow);
                at = to;
                turn = (turn + k + 1) % TurnOrder.size();
                break;
            }
        }
    }
    // The first arrow makes the game's table and shows the ring: not timed.
    game.HomeKey();
    game.ArrowKey(Arrow::Right, view.Field().LabelPoints);
    game.HomeKey();
    view.repainted = 0;

    std::size_t next = 0;
    for (auto _ : state) {
        game.ArrowKey(walk[next], view.Field().LabelPoints);
        next = next + 1 == walk.size() ? 0 : next + 1;
        benchmark::DoNotOptimize(view.Image().Data());
        benchmark::ClobberMemory();
    }
    state.counters["repainted_px"] =
        benchmark::Counter(view.repainted, benchmark::Counter::kAvgIterations);
    state.counters["field_px"] = FieldWidth * FieldHeight;
}
BENCHMARK(BM_ArrowMove)->Unit(benchmark::kMicrosecond);

void BM_ComputeFocusMoves(benchmark::State& state) {
    static const std::vector<TMinefield> boards = test_support::GeneratedBoards(1, 64);
    std::vector<CellArray<TFieldPoint>> labels(boards.size());
    for (std::size_t k = 0; k < boards.size(); ++k) {
        ComputeLabelPoints(boards[k], labels[k]);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeFocusMoves(boards[next], labels[next]));
        next = next + 1 == boards.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_ComputeFocusMoves)->Unit(benchmark::kMicrosecond);

// The ring of the board's largest cell by its box, into the window image.
void BM_DrawFocusRingLargestCell(benchmark::State& state) {
    const std::vector<TMinefield> boards = test_support::GeneratedBoards(1, 1);
    const TBoard& board = boards[0];
    int32_t largest = 1;
    int area = 0;
    for (int32_t c = 1; c <= CellCount; ++c) {
        const int cellArea = Area(CellPixelBox(board, c));
        if (cellArea > area) {
            area = cellArea;
            largest = c;
        }
    }
    Bitmap image(ImageWidth, ImageHeight);
    for (auto _ : state) {
        DrawFocusRing(board, largest, image, {BoardLeft, BoardTop});
        benchmark::DoNotOptimize(image.Data());
        benchmark::ClobberMemory();
    }
    state.counters["box_px"] = area;
}
BENCHMARK(BM_DrawFocusRingLargestCell)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandvonk
