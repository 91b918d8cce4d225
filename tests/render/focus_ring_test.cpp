// The keyboard's focus ring: where its pixels go on every cell of generated
// boards, and that the overlay leaves the designed picture exactly as it was
// once the ring is gone. Failures name the board's seed
// (FastBoardGenerator::GenerateBoard from SeededRandom(seed)).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <vector>

#include "game_state/mine_placement.h"
#include "game_state/opening.h"
#include "generator/fast_board_generator.h"
#include "model/geometry.h"
#include "model/window_layout.h"
#include "render/covered_glyphs.h"
#include "render/fake_text_source.h"
#include "render/field_picture.h"
#include "render/focus_overlay.h"
#include "render/focus_ring.h"
#include "render/nearest_seed.h"
#include "support/grid_board.h"

namespace zandvonk::test_support {
namespace {

constexpr Color Marker = Rgb(1, 2, 3);  // a colour no drawing makes

std::vector<TMinefield> Boards(uint32_t firstSeed, uint32_t count) {
    auto generator = std::make_unique<FastBoardGenerator>();
    const std::atomic<bool> stop{false};
    std::vector<TMinefield> boards;
    for (uint32_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        SeededRandom random(seed);
        EXPECT_TRUE(generator->GenerateBoard(random, stop));
        boards.push_back(generator->WorkBoard);
    }
    return boards;
}

// The ring by its definition, pixel by pixel over the whole bitmap: the
// distance of each pixel's centre from the nearest edge. Worked out as the
// drawing does, so that a centre exactly on a band's border (bisectors of
// whole-number seeds have such points) falls on the same side.
Bitmap ReferenceRing(const TBoard& board, int32_t cell) {
    Bitmap target(FieldWidth, FieldHeight, Marker);
    const int n = board.VertexCounts[cell];
    const TPolygon& V = board.Polygons[cell];
    for (int row = 0; row < FieldHeight; ++row) {
        for (int column = 0; column < FieldWidth; ++column) {
            const TFieldPoint P{static_cast<double>(column),
                                static_cast<double>(FieldHeight - row)};
            double inside = MinSearchStart;
            for (int i = 0; i < n; ++i) {
                const TFieldPoint A = V[i];
                const TFieldPoint B = V[(i + 1) % n];
                const double length = Distance(A, B);
                if (length > 0) {
                    const double along = -(B.Y - A.Y) / length;
                    const double across = (B.X - A.X) / length;
                    inside =
                        std::min(inside, along * P.X + across * P.Y - (along * A.X + across * A.Y));
                }
            }
            if (inside >= FocusRingLight && inside < FocusRingEnd) {
                target.Row(row)[column] =
                    inside < FocusRingDark ? FocusRingLightColor : FocusRingDarkColor;
            }
        }
    }
    return target;
}

TEST(FocusRing, OnARectangleIsOneLightAndTwoDarkPixelsInsideTheEdges) {
    // The grid's top-left cell: x 0..80, y 305..365, so columns 0..80 and
    // rows 0..60; pixel centres 3 units in are light, 4 and 5 dark.
    const TMinefield board = WideGrid.Board();
    Bitmap target(FieldWidth, FieldHeight, Marker);
    DrawFocusRing(board, 1, target, {0, 0});
    const int right = BitmapPixelOf({WideGrid.Left(1), 0}).X;
    const int bottom = BitmapPixelOf({0, WideGrid.Top(1)}).Y;
    const int middleRow = bottom / 2;
    const int middleColumn = right / 2;
    for (int x = 0; x <= 7; ++x) {
        const Color expected = x == 3             ? FocusRingLightColor
                               : x == 4 || x == 5 ? FocusRingDarkColor
                                                  : Marker;
        EXPECT_EQ(target.Pixel(x, middleRow), expected) << "left, column " << x;
        EXPECT_EQ(target.Pixel(right - x, middleRow), expected) << "right, column " << right - x;
        EXPECT_EQ(target.Pixel(middleColumn, x), expected) << "top, row " << x;
        EXPECT_EQ(target.Pixel(middleColumn, bottom - x), expected) << "bottom, row " << bottom - x;
    }
}

// 150 boards from seed 4100, in ten ranges of seeds that ctest runs side by
// side (the whole takes minutes under a sanitizer).
constexpr uint32_t RingFirstSeed = 4100;
constexpr uint32_t RingSeedRanges = 10;
constexpr uint32_t RingBoardsPerRange = 15;

class FocusRingOnGeneratedBoards : public ::testing::TestWithParam<uint32_t> {};

TEST_P(FocusRingOnGeneratedBoards, StaysInsideItsCellOnEveryCell) {
    const uint32_t firstSeed = RingFirstSeed + GetParam() * RingBoardsPerRange;
    const std::vector<TMinefield> boards = Boards(firstSeed, RingBoardsPerRange);
    for (std::size_t k = 0; k < boards.size(); ++k) {
        const TMinefield& board = boards[k];
        for (int32_t cell = 1; cell <= CellCount; ++cell) {
            SCOPED_TRACE(::testing::Message() << "seed " << firstSeed + k << " cell " << cell);
            // Drawn with an offset, as into the window image.
            constexpr Pixel origin{BoardLeft, BoardTop};
            Bitmap target(ImageWidth, ImageHeight, Marker);
            DrawFocusRing(board, cell, target, origin);
            const PixelBox box = CellPixelBox(board, cell);
            int dark = 0;
            int light = 0;
            int outside = 0;
            int otherColour = 0;
            for (int y = 0; y < target.Height(); ++y) {
                for (int x = 0; x < target.Width(); ++x) {
                    const Color c = target.Pixel(x, y);
                    if (c == Marker) {
                        continue;
                    }
                    dark += c == FocusRingDarkColor ? 1 : 0;
                    light += c == FocusRingLightColor ? 1 : 0;
                    otherColour += c != FocusRingDarkColor && c != FocusRingLightColor ? 1 : 0;
                    const int column = x - origin.X;
                    const int row = y - origin.Y;
                    // Within the cell's box, and inside the cell itself:
                    // the pixel's centre is nearest to the cell's seed.
                    const bool inBox = column >= box.Left && column < box.Right && row >= box.Top &&
                                       row < box.Bottom;
                    const TFieldPoint centre{static_cast<double>(column),
                                             static_cast<double>(FieldHeight - row)};
                    if (!inBox || NearestSeed(board, centre) != cell) {
                        ++outside;
                    }
                }
            }
            EXPECT_EQ(outside, 0);
            EXPECT_EQ(otherColour, 0);
            // Every cell gets a ring one can see: both bands, all the way round.
            EXPECT_GE(dark, 40);
            EXPECT_GE(light, 30);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeedRanges, FocusRingOnGeneratedBoards,
                         ::testing::Range(uint32_t{0}, RingSeedRanges));

// And exactly the pixels of its definition, on the first ten boards, each a
// case of its own: the reference costs far more than the drawing.
class FocusRingOfItsDefinition : public ::testing::TestWithParam<uint32_t> {};

TEST_P(FocusRingOfItsDefinition, OnEveryCell) {
    const uint32_t seed = RingFirstSeed + GetParam();
    const std::vector<TMinefield> boards = Boards(seed, 1);
    const TMinefield& board = boards[0];
    for (int32_t cell = 1; cell <= CellCount; ++cell) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " cell " << cell);
        Bitmap drawn(FieldWidth, FieldHeight, Marker);
        DrawFocusRing(board, cell, drawn, {0, 0});
        const Bitmap reference = ReferenceRing(board, cell);
        int mismatches = 0;
        for (int y = 0; y < FieldHeight; ++y) {
            for (int x = 0; x < FieldWidth; ++x) {
                mismatches += drawn.Pixel(x, y) != reference.Pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstBoards, FocusRingOfItsDefinition,
                         ::testing::Range(uint32_t{0}, uint32_t{10}));

TEST(FocusRing, ADamagedBoardDrawsNothingOutsideItsBox) {
    // Boards come from the store file: counts and coordinates may be anything.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = 1e300;
    TBoard board = WideGrid.Board();
    board.VertexCounts[1] = 1000;
    board.VertexCounts[2] = -5;
    board.Polygons[3][1] = {nan, 20};
    board.Polygons[4][0] = {huge, -huge};
    board.Polygons[5][2] = {-huge, nan};
    for (int32_t cell = 1; cell <= 5; ++cell) {
        Bitmap target(FieldWidth, FieldHeight, Marker);
        DrawFocusRing(board, cell, target, {0, 0});
        const PixelBox box = CellPixelBox(board, cell);
        for (int y = 0; y < FieldHeight; ++y) {
            for (int x = 0; x < FieldWidth; ++x) {
                if (target.Pixel(x, y) != Marker) {
                    EXPECT_TRUE(x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom)
                        << "cell " << cell << " pixel " << x << "," << y;
                }
            }
        }
    }
}

// A game under way on board: the corner's region opened, two mines flagged,
// one of them next to a number.
GameState UnderWay(const TMinefield& board, uint32_t seed) {
    GameState game;
    game.GameBoard = board;
    SeededRandom random(seed);
    const int32_t start = PlaceMinesAroundStart(game, random);
    game.CellState.Fill(TCellState::csCovered);
    OpenSafeCell(game, start);
    int flags = 0;
    for (int32_t c = 1; c <= CellCount && flags < 2; ++c) {
        if (game.Mined[c]) {
            game.CellState[c] = TCellState::csFlagged;
            ++flags;
        }
    }
    return game;
}

TEST(FocusOverlay, LeavesTheDesignedPixelsOnceHiddenAndChangesOnlyTheRingsBoxMeanwhile) {
    constexpr uint32_t FirstSeed = 8200;
    const std::vector<TMinefield> boards = Boards(FirstSeed, 5);
    FakeTextSource text;
    for (std::size_t k = 0; k < boards.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "seed " << FirstSeed + k);
        const GameState game = UnderWay(boards[k], FirstSeed + static_cast<uint32_t>(k));
        FieldPicture field(&text);
        field.ComputeLabelPoints(game.GameBoard);
        Bitmap designed(ImageWidth, ImageHeight, Marker);
        field.DrawBoard(game, 0, designed);

        Bitmap image = designed;
        FocusOverlay overlay;
        overlay.FieldShown(field, game.GameBoard, image);  // hidden: nothing drawn
        EXPECT_EQ(image.Pixel(0, 0), designed.Pixel(0, 0));
        const auto within = [](PixelBox box, int x, int y) {
            return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
        };
        PixelBox previous{};
        for (int32_t cell = 1; cell <= CellCount; ++cell) {
            const Bitmap before = image;
            const RingBoxes changed = overlay.Move(field, game.GameBoard, cell, true, image);
            const PixelBox box = WindowBoxOf(CellPixelBox(game.GameBoard, cell));
            EXPECT_EQ(changed.Drawn, box);
            EXPECT_EQ(changed.Removed, previous);
            previous = box;
            int differing = 0;
            for (int y = 0; y < ImageHeight; ++y) {
                for (int x = 0; x < ImageWidth; ++x) {
                    if (image.Pixel(x, y) != before.Pixel(x, y)) {
                        EXPECT_TRUE(within(changed.Removed, x, y) || within(changed.Drawn, x, y))
                            << "cell " << cell << " pixel " << x << "," << y;
                    }
                    if (image.Pixel(x, y) == designed.Pixel(x, y)) {
                        continue;
                    }
                    ++differing;
                    EXPECT_TRUE(within(box, x, y)) << "cell " << cell << " pixel " << x << "," << y;
                }
            }
            EXPECT_GT(differing, 0) << "cell " << cell;
        }
        // The whole field shown again carries the ring where it stands.
        Bitmap redrawn(ImageWidth, ImageHeight, Marker);
        field.DrawBoard(game, 0, redrawn);
        overlay.FieldShown(field, game.GameBoard, redrawn);
        EXPECT_TRUE(
            std::equal(redrawn.Data(), redrawn.Data() + ImageWidth * ImageHeight, image.Data()));

        overlay.Move(field, game.GameBoard, 7, false, image);
        EXPECT_TRUE(
            std::equal(designed.Data(), designed.Data() + ImageWidth * ImageHeight, image.Data()));
        EXPECT_FALSE(overlay.Shown());
        EXPECT_EQ(overlay.Cell(), 7);
    }
}

// 300 boards from seed 9100, every glyph on every cell, in ten ranges.
constexpr uint32_t GlyphFirstSeed = 9100;
constexpr uint32_t GlyphBoardsPerRange = 30;

class FocusRingOverGlyphs : public ::testing::TestWithParam<uint32_t> {};

TEST_P(FocusRingOverGlyphs, LeavesEveryPixelOfTheCellsNumberOrIcon) {
    const uint32_t firstSeed = GlyphFirstSeed + GetParam() * GlyphBoardsPerRange;
    const FakeTextSource text;  // each digit fills its whole box
    EXPECT_TRUE(NoneCovered(CountCoveredGlyphs(firstSeed, GlyphBoardsPerRange, text)));
}

INSTANTIATE_TEST_SUITE_P(SeedRanges, FocusRingOverGlyphs,
                         ::testing::Range(uint32_t{0}, RingSeedRanges));

}  // namespace
}  // namespace zandvonk::test_support
