/*
 * Checks the pause picture pixel by pixel on an in-memory bitmap. The first test draws a game in
 * progress, keeps a copy, draws the pause over it and compares the two: the field must show just
 * the word on an empty ground, and the rest must match the copy. Redrawing from the field's own
 * bitmap must then give the copy back. The second test passes no text source and starts from a
 * bare bitmap.
 */
#include "render/pause_picture.h"

#include <gtest/gtest.h>

#include <set>

#include "model/window_layout.h"
#include "render/basic_colors.h"
#include "render/fake_text_source.h"
#include "render/field_picture.h"
#include "support/grid_board.h"

namespace zandvonk {
namespace {

using test_support::FakeTextSource;
using test_support::WideGrid;

// A colour the tests expect nowhere in the field, so a pixel that was skipped there, or painted
// outside it, shows up.
constexpr Color Unpainted = Rgb(1, 2, 3);

// A game in the middle: numbers, flags, a question mark, a pressed look.
GameState PlayedGame() {
    GameState game;
    game.GameBoard = WideGrid.Board();
    game.Mined.Fill(false);
    game.CellState.Fill(TCellState::csCovered);
    game.Mined[WideGrid.Cell(1, 1)] = true;
    game.Mined[WideGrid.Cell(4, 3)] = true;
    for (const int c : {WideGrid.Cell(0, 0), WideGrid.Cell(1, 0), WideGrid.Cell(2, 1),
                        WideGrid.Cell(3, 3), WideGrid.Cell(5, 3)}) {
        game.CellState[c] = TCellState::csOpened;
    }
    game.CellState[WideGrid.Cell(1, 1)] = TCellState::csFlagged;
    game.CellState[WideGrid.Cell(6, 5)] = TCellState::csQuestion;
    return game;
}

// Half-open on both axes: x = BoardLeft + FieldWidth is already outside.
bool InFieldRectangle(int x, int y) {
    return x >= BoardLeft && x < BoardLeft + FieldWidth && y >= BoardTop &&
           y < BoardTop + FieldHeight;
}

TEST(PausePictureTest, HidesTheWholeFieldAndNothingElse) {
    const FakeTextSource text;
    FieldPicture field(&text);
    const GameState game = PlayedGame();
    field.ComputeLabelPoints(game.GameBoard);
    Bitmap image(ImageWidth, ImageHeight, Unpainted);
    field.DrawBoard(game, WideGrid.Cell(4, 4), image);
    const Bitmap played = image;

    // Text drawn for the board is logged here too; without the clear, the count of one below would
    // include it.
    text.Calls.clear();
    DrawPausePicture(image, &text, "Pauze");

    // The word once, black on silver in the numbers' font, in the middle.
    ASSERT_EQ(text.Calls.size(), 1u);
    const FakeTextSource::Call& word = text.Calls[0];
    EXPECT_EQ(word.Text, "Pauze");
    EXPECT_TRUE(word.Font.Bold);
    EXPECT_EQ(word.Font.PixelHeight, 15);
    EXPECT_EQ(word.Font.FontColor, Black);
    EXPECT_EQ(word.Background, Silver);
    const int wordWidth = 5 * FakeTextSource::CharWidth;
    // Relative to the field's corner, not the image's, hence column and row in the loop below.
    EXPECT_EQ(word.X, (FieldWidth - wordWidth) / 2);
    EXPECT_EQ(word.Y, (FieldHeight - 15) / 2);

    // Inside the field: silver, the two border lines and the word, no other
    // colour (no number, no bevel, no icon); outside it, nothing changed.
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            const Color c = image.Pixel(x, y);
            if (!InFieldRectangle(x, y)) {
                ASSERT_EQ(c, played.Pixel(x, y)) << x << "," << y;
                continue;
            }
            const int column = x - BoardLeft;
            const int row = y - BoardTop;
            // The fake text source is expected to fill the word's whole box, 5 * CharWidth by 15
            // pixels, so no letter shapes matter.
            const bool onWord = column >= word.X && column < word.X + wordWidth && row >= word.Y &&
                                row < word.Y + 15;
            // Just the left column and top row carry a line; the right and bottom edges are plain
            // silver.
            const bool onBorder = column == 0 || row == 0;
            const Color expected = onWord ? Black : onBorder ? field_color::EdgeGray : Silver;
            ASSERT_EQ(c, expected) << column << "," << row;
        }
    }

    // The board bitmap still holds the game: showing it brings the picture
    // back exactly.
    field.ShowBoard(image);
    for (int y = 0; y < ImageHeight; ++y) {
        for (int x = 0; x < ImageWidth; ++x) {
            ASSERT_EQ(image.Pixel(x, y), played.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(PausePictureTest, WithoutTextTheFieldIsEmpty) {
    Bitmap image(ImageWidth, ImageHeight, Unpainted);
    DrawPausePicture(image, nullptr, "Pauze");
    std::set<Color> colours;
    // Starts at 1 to leave out the border lines, which are checked at their far ends below.
    for (int row = 1; row < FieldHeight; ++row) {
        for (int column = 1; column < FieldWidth; ++column) {
            colours.insert(image.Pixel(BoardLeft + column, BoardTop + row));
        }
    }
    EXPECT_EQ(colours, std::set<Color>{Silver});
    EXPECT_EQ(image.Pixel(BoardLeft + FieldWidth - 1, BoardTop), field_color::EdgeGray);
    EXPECT_EQ(image.Pixel(BoardLeft, BoardTop + FieldHeight - 1), field_color::EdgeGray);
    EXPECT_EQ(image.Pixel(BoardLeft - 1, BoardTop), Unpainted);
    EXPECT_EQ(image.Pixel(BoardLeft + FieldWidth, BoardTop), Unpainted);
}

}  // namespace
}  // namespace zandvonk
