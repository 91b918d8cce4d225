// The odds view in the window image over generated boards in random states:
// the only pixels that change are a covered cell's plate and digits, inside
// that cell; every cell without a mark shows its number; an ended game and
// a position without odds show the designed picture unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "model/window_layout.h"
#include "render/fake_text_source.h"
#include "render/field_picture.h"
#include "render/nearest_seed.h"
#include "render/odds_view.h"
#include "support/generated_boards.h"

namespace zandvonk::test_support {
namespace {

// The bounds come from a alone, so b must be at least as large. The callers compare bitmaps copied
// from one another.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

TEST(OddsView, ChangesOnlyCoveredCellsOwnPixelsInTheWindowImage) {
    FakeTextSource text;
    // One generator with a fixed seed serves all the boards, so a run repeats exactly, but a
    // board's states depend on the boards drawn before it.
    std::mt19937 rng(11);
    uint32_t seed = 1;
    for (const TMinefield& board : GeneratedBoards(1, 60)) {
        SCOPED_TRACE(::testing::Message() << "board seed " << seed++);
        auto field = std::make_unique<FieldPicture>(&text);
        auto game = std::make_unique<GameState>();
        game->GameBoard = board;
        game->GameOver = false;
        field->ComputeLabelPoints(board);
        OddsView odds;
        odds.NewBoard(board, *field);
        CellArray<int32_t> percent;
        for (int32_t c = 1; c <= CellCount; ++c) {
            // Of the six values 0, 1 and 2 give one state each and 3 to 5 give covered, so about
            // half the cells are covered.
            const uint32_t r = rng() % 6;
            game->CellState[c] = r == 0   ? TCellState::csFlagged
                                 : r == 1 ? TCellState::csQuestion
                                 : r == 2 ? TCellState::csOpened
                                          : TCellState::csCovered;
            // Stays at 99 or below: a three-digit plate may find no room in a small cell, and then
            // the check that each covered cell changed would fail.
            percent[c] = static_cast<int32_t>(rng() % 100);
        }
        Bitmap designed(ImageWidth, ImageHeight, Rgb(0x12, 0x34, 0x56));
        field->DrawBoard(*game, 0, designed);
        // Both images start equal, so any difference found below comes from the odds drawing.
        Bitmap shown = designed;
        odds.Draw(*field, *game, percent, shown);

        CellArray<int> changed;
        changed.Fill(0);
        for (int y = 0; y < ImageHeight; ++y) {
            for (int x = 0; x < ImageWidth; ++x) {
                if (shown.Pixel(x, y) == designed.Pixel(x, y)) {
                    continue;
                }
                ASSERT_TRUE(shown.Pixel(x, y) == OddsInk || shown.Pixel(x, y) == OddsPlate);
                const int fx = x - BoardLeft;
                const int fy = y - BoardTop;
                ASSERT_TRUE(fx >= 0 && fx < FieldWidth && fy >= 0 && fy < FieldHeight)
                    << x << "," << y;
                // Field y runs upwards while image rows run down: row fy = 0 becomes y =
                // FieldHeight, and fy = 10 lies 10 below it.
                const int32_t c = NearestSeed(
                    board, {static_cast<double>(fx), static_cast<double>(FieldHeight - fy)});
                ASSERT_NE(game->CellState[c], TCellState::csOpened) << "cell " << c;
                ++changed[c];
            }
        }
        for (int32_t c = 1; c <= CellCount; ++c) {
            // Flagged and question cells are left out, since a small cell may have no room for a
            // plate beside its mark.
            if (game->CellState[c] == TCellState::csCovered) {
                EXPECT_GT(changed[c], 0) << "cell " << c;
            }
        }

        Bitmap untouched = designed;
        odds.Draw(*field, *game, std::nullopt, untouched);
        EXPECT_TRUE(SamePixels(untouched, designed));
        // Real percentages are passed this time, so the ended game alone must hold the odds back.
        // The comparison also needs DrawBoard to give the same picture with GameOver set.
        game->GameOver = true;
        field->DrawBoard(*game, 0, untouched);
        odds.Draw(*field, *game, percent, untouched);
        EXPECT_TRUE(SamePixels(untouched, designed));
    }
}

}  // namespace
}  // namespace zandvonk::test_support
