// The odds view's plates on generated boards: each fits in its own cell, on
// the cell's flat face, off the marks; drawing them changes no pixel outside
// the plates. Failures name the board's seed (GeneratedBoards).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "model/geometry.h"
#include "model/window_layout.h"
#include "render/drawing_geometry.h"
#include "render/fake_text_source.h"
#include "render/field_picture.h"
#include "render/nearest_seed.h"
#include "render/odds_labels.h"
#include "render/small_digits.h"
#include "support/generated_boards.h"

namespace zandvonk::test_support {
namespace {

TEST(SmallDigits, DrawOnlyTheirInkInTheirBox) {
    Bitmap bitmap(20, 10, White);
    DrawSmallDigits(bitmap, 2, 3, "108", Black);
    EXPECT_EQ(SmallDigitsWidth("108"), 11);
    int ink = 0;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inBox = x >= 2 && x < 13 && y >= 3 && y < 8;
            ink += bitmap.Pixel(x, y) == Black ? 1 : 0;
            EXPECT_TRUE(inBox || bitmap.Pixel(x, y) == White) << x << "," << y;
        }
    }
    // 1: 8 pixels, 0: 12, 8: 13.
    EXPECT_EQ(ink, 8 + 12 + 13);
    // The gaps between the digits stay clear.
    for (int y = 3; y < 8; ++y) {
        EXPECT_EQ(bitmap.Pixel(5, y), White);
        EXPECT_EQ(bitmap.Pixel(9, y), White);
    }
    // Off the bitmap's edge nothing is written out of bounds.
    DrawSmallDigits(bitmap, 18, 8, "88", Black);
    DrawSmallDigits(bitmap, -5, -3, "88", Black);
}

struct Picture {
    std::unique_ptr<FieldPicture> field;
    std::unique_ptr<GameState> game;
};

TEST(OddsLabels, PlatesFitTheirCellsFaceOffTheMarksOnGeneratedBoards) {
    FakeTextSource text;
    int plates = 0;
    int missing = 0;
    int overBevel = 0;  // plates of cells too small to keep off their bevel
    std::mt19937 rng(5);
    uint32_t seed = 1;
    for (const TMinefield& board : GeneratedBoards(1, 120)) {
        SCOPED_TRACE(::testing::Message() << "board seed " << seed++);
        auto field = std::make_unique<FieldPicture>(&text);
        auto game = std::make_unique<GameState>();
        game->GameBoard = board;
        field->ComputeLabelPoints(board);
        // Every cell covered and plain: the faces the plates must sit on.
        game->CellState.Fill(TCellState::csCovered);
        Bitmap plain(ImageWidth, ImageHeight, Black);
        field->DrawBoard(*game, 0, plain);
        const Bitmap face = field->BoardBitmap;
        const OddsLayout layout = MakeOddsLayout(board, field->LabelPoints, face);
        for (int32_t c = 1; c <= CellCount; ++c) {
            const Pixel label = BitmapPixelOf(field->LabelPoints[c]);
            const Color faceColour = face.Pixel(label.X, label.Y);
            const PixelBox mark = MarkBox(field->LabelPoints[c]);
            for (std::size_t size = 0; size < 2 * OddsPlateSizes; ++size) {
                const bool marked = size >= OddsPlateSizes;
                const std::optional<PixelBox>& plate =
                    (marked ? layout.Marked[c] : layout.Plain[c])[size % OddsPlateSizes];
                if (!plate) {
                    // A cell too small for a plate beside its mark shows
                    // none while marked, nor for a certain mine's 100;
                    // every one- and two-digit plain plate has room.
                    EXPECT_TRUE(marked || size % OddsPlateSizes == 2)
                        << "cell " << c << ", size " << size;
                    ++missing;
                    continue;
                }
                ++plates;
                bool onBevel = false;
                for (int y = plate->Top; y < plate->Bottom; ++y) {
                    for (int x = plate->Left; x < plate->Right; ++x) {
                        ASSERT_TRUE(face.Contains(x, y));
                        const TFieldPoint centre{static_cast<double>(x),
                                                 static_cast<double>(FieldHeight - y)};
                        ASSERT_EQ(NearestSeed(board, centre), c) << x << "," << y;
                        // An outline pixel is the edge gray or black.
                        ASSERT_NE(face.Pixel(x, y), field_color::EdgeGray)
                            << "cell " << c << " " << x << "," << y;
                        onBevel = onBevel || face.Pixel(x, y) != faceColour;
                        ASSERT_FALSE(marked && x >= mark.Left && x < mark.Right && y >= mark.Top &&
                                     y < mark.Bottom);
                    }
                }
                overBevel += onBevel ? 1 : 0;
            }
        }
        // With marks and random odds: nothing changes outside the plates of
        // covered cells.
        CellArray<int32_t> percent;
        for (int32_t c = 1; c <= CellCount; ++c) {
            const uint32_t r = rng() % 6;
            game->CellState[c] = r == 0   ? TCellState::csFlagged
                                 : r == 1 ? TCellState::csQuestion
                                 : r == 2 ? TCellState::csOpened
                                          : TCellState::csCovered;
            percent[c] = static_cast<int32_t>(rng() % 101);
        }
        field->DrawBoard(*game, 0, plain);
        Bitmap withOdds = field->BoardBitmap;
        DrawOddsLabels(withOdds, layout, *game, percent);
        std::vector<bool> inPlate(static_cast<std::size_t>(FieldWidth * FieldHeight), false);
        for (int32_t c = 1; c <= CellCount; ++c) {
            if (game->CellState[c] == TCellState::csOpened) {
                continue;
            }
            const int digits = percent[c] >= 100 ? 3 : percent[c] >= 10 ? 2 : 1;
            const OddsLayout::Sizes& sizes =
                game->CellState[c] == TCellState::csCovered ? layout.Plain[c] : layout.Marked[c];
            const std::optional<PixelBox>& plate = sizes[static_cast<std::size_t>(digits - 1)];
            if (!plate) {
                EXPECT_TRUE(game->CellState[c] != TCellState::csCovered || digits == 3)
                    << "cell " << c;
                continue;
            }
            EXPECT_EQ(plate->Right - plate->Left, SmallDigitsWidth(std::to_string(percent[c])) + 2);
            for (int y = plate->Top; y < plate->Bottom; ++y) {
                for (int x = plate->Left; x < plate->Right; ++x) {
                    inPlate[static_cast<std::size_t>(y * FieldWidth + x)] = true;
                }
            }
        }
        int changedOutside = 0;
        for (int y = 0; y < FieldHeight; ++y) {
            for (int x = 0; x < FieldWidth; ++x) {
                if (!inPlate[static_cast<std::size_t>(y * FieldWidth + x)] &&
                    withOdds.Pixel(x, y) != field->BoardBitmap.Pixel(x, y)) {
                    ++changedOutside;
                }
            }
        }
        EXPECT_EQ(changedOutside, 0);
    }
    std::printf("%d plates placed, %d of them over their cell's bevel, %d without room\n", plates,
                overBevel, missing);
    EXPECT_LT(missing, plates / 1000);
    EXPECT_LT(overBevel, plates / 1000);
}

}  // namespace
}  // namespace zandvonk::test_support
