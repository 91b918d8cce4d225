// The pause: the clock stops, checked tick by tick through the timer event;
// the field takes no press but the left press that unpauses; a new game
// ends it; outside a running game there is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/counting_game.h"
#include "game/grid_play.h"

namespace zandvonk::test_support {
namespace {

using Calls = std::vector<std::string>;

using namespace held;
constexpr Pixel Face{292, 27};
constexpr Pixel Outside{5, 5};

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override { g.Start(); }

    GameState& S() { return g.game.MutableState(); }
    Pixel At(int32_t cell) { return SeedPixel(S().GameBoard, cell); }
    void Down(MouseButtons b, Pixel p) { g.game.Image1MouseDown(b, p.X, p.Y); }
    void Move(MouseButtons b, Pixel p) { g.game.Image1MouseMove(b, p.X, p.Y); }
    void Up(MouseButtons b, Pixel p) { g.game.Image1MouseUp(b, p.X, p.Y); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            g.game.Timer1Timer();
        }
    }

    CountingGame g;
};

TEST_F(PauseTest, TheClockStopsAndGoesOnFromTheSameSecond) {
    Down(Left, At(2));
    Up(None, At(2));
    Ticks(3);
    g.view.Take();

    g.game.Pause();
    EXPECT_TRUE(g.game.Paused());
    // The release kept its cell; the pause lets it go, redrawn unpressed.
    EXPECT_EQ(g.view.Take(), (Calls{"DrawBoard(0)", "Pause"}));
    Ticks(500);
    EXPECT_EQ(S().Seconds, 3);
    EXPECT_TRUE(g.view.Take().empty());

    g.game.Unpause();
    EXPECT_FALSE(g.game.Paused());
    EXPECT_EQ(g.view.Take(), Calls{"Unpause"});
    Ticks(1);
    EXPECT_EQ(S().Seconds, 4);
    EXPECT_EQ(g.view.Take(), Calls{"DrawCounter(Clock,4)"});
}

TEST_F(PauseTest, PausingTwiceOrUnpausingARunningGameDoesNothing) {
    g.game.Unpause();
    g.game.Pause();
    g.game.Pause();
    g.game.Unpause();
    g.game.Unpause();
    EXPECT_EQ(g.view.Take(), (Calls{"Pause", "Unpause"}));
}

// Before the first game, after a loss and after a win there is no game to
// pause.
TEST(PauseOutsideAGameTest, DoesNothing) {
    CountingGame before;
    before.game.Pause();
    EXPECT_FALSE(before.game.Paused());
    EXPECT_TRUE(before.view.Take().empty());

    CountingGame lost;
    lost.Start();
    lost.game.OpenCell(3);
    lost.view.Take();
    lost.game.Pause();
    EXPECT_FALSE(lost.game.Paused());
    EXPECT_TRUE(lost.view.Take().empty());

    CountingGame won;
    won.Start();
    won.OpenAllSafe();
    ASSERT_TRUE(won.game.State().GameWon);
    won.view.Take();
    won.game.Pause();
    EXPECT_FALSE(won.game.Paused());
    EXPECT_TRUE(won.view.Take().empty());
}

// Pausing a game whose clock has not started yet hides it too; the clock
// still waits for the first press after the pause.
TEST_F(PauseTest, PressesInTheFieldAreIgnoredAndALeftPressOnlyUnpauses) {
    g.game.Pause();
    const GameState before = S();
    g.view.Take();

    Down(Right, At(3));  // would flag
    Up(None, At(3));
    Down(Middle, At(2));  // would open on its release
    Up(None, At(2));
    Down(Left, Outside);  // outside the field: not an unpause
    Move(Left, At(2));    // dragged onto the field: no pressed look
    Up(None, At(2));
    EXPECT_TRUE(g.game.Paused());
    for (const std::string& call : g.view.Take()) {
        EXPECT_EQ(call, "ShowFace(Normal)");  // every release puts the face back
    }

    // The left press unpauses; its moves, a right press joining it and its
    // release do nothing more.
    Down(Left, At(2));
    EXPECT_FALSE(g.game.Paused());
    Move(Left, At(8));
    Down(Both, At(8));
    Up(None, At(8));
    EXPECT_EQ(g.view.Take(), (Calls{"Unpause", "ShowFace(Normal)"}));

    EXPECT_EQ(S().CellState, before.CellState);
    EXPECT_EQ(S().HotCell, 0);
    EXPECT_FALSE(S().ClockRunning);
    EXPECT_EQ(S().MinesUnflagged - S().FalseFlags, MineCount);

    // The next press plays again.
    Down(Left, At(2));
    Up(None, At(2));
    EXPECT_EQ(S().CellState[2], TCellState::csOpened);
    EXPECT_TRUE(S().ClockRunning);
}

// The field's keys reach nothing while paused: neither the focus nor its
// ring moves, and no cell opens or takes a mark. After the unpause they play
// again from the focus they had.
TEST_F(PauseTest, TheFieldsKeysAreIgnored) {
    const CellArray<TFieldPoint> labels = GridLabels();
    g.game.ArrowKey(Arrow::Right, labels);
    const int32_t focus = g.game.FocusCell();
    ASSERT_NE(focus, 1);
    ASSERT_TRUE(g.game.FocusRingShown());
    g.game.Pause();
    const GameState before = S();
    g.view.Take();

    g.game.ArrowKey(Arrow::Down, labels);
    g.game.HomeKey();
    g.game.SetFocusCell(5);
    g.game.OpenKey();
    g.game.MarkKey();
    g.game.OpenByKey(2);
    g.game.MarkByKey(3);
    EXPECT_TRUE(g.game.Paused());
    EXPECT_TRUE(g.view.Take().empty());
    EXPECT_EQ(g.game.FocusCell(), focus);
    EXPECT_TRUE(g.game.FocusRingShown());
    EXPECT_EQ(S().CellState, before.CellState);
    EXPECT_FALSE(S().ClockRunning);

    g.game.Unpause();
    g.game.MarkKey();
    EXPECT_EQ(S().CellState[focus], TCellState::csFlagged);
}

// A cell held down when the pause comes is let go, drawn unpressed before
// the field is hidden, and its release opens nothing.
TEST_F(PauseTest, APressHeldAtThePauseIsLetGo) {
    Down(Left, At(2));
    g.view.Take();
    g.game.Pause();
    EXPECT_EQ(g.view.Take(), (Calls{"DrawBoard(0)", "Pause"}));
    Move(Left, At(8));
    Up(None, At(8));
    g.game.Unpause();
    Up(None, At(8));
    EXPECT_EQ(S().CellState[2], TCellState::csCovered);
    EXPECT_EQ(S().CellState[8], TCellState::csCovered);
    EXPECT_EQ(g.view.Take(), (Calls{"ShowFace(Normal)", "Unpause", "ShowFace(Normal)"}));
}

TEST_F(PauseTest, ANewGameEndsThePause) {
    Down(Left, At(1));
    Up(None, At(1));
    g.game.Pause();
    g.view.Take();

    // The face button works while paused; its new game counts the game left
    // and shows the new field, not the pause.
    g.store.Slots[1] = TallGrid.Board();
    Down(Left, Face);
    Up(None, Face);
    EXPECT_FALSE(g.game.Paused());
    const Calls calls = g.view.Take();
    const Calls expected = {
        "PressFaceButton",      "ShowFace(Normal)", "RaiseFaceButton",       "BusyCursor",
        "GameCounted(not won)", "Unpause",          "ComputeLabelPoints",    "ClearBoardBitmap",
        "DrawBorders",          "NormalCursor",     "DrawCounter(Mines,10)", "DrawBoard(0)",
        "DrawCounter(Clock,0)", "GameRunning"};
    EXPECT_EQ(calls, expected);

    // The new game plays and pauses as any.
    Down(Left, At(2));
    Up(None, At(2));
    EXPECT_EQ(S().CellState[2], TCellState::csOpened);
    g.game.Pause();
    EXPECT_TRUE(g.game.Paused());
}

TEST_F(PauseTest, AGameLeftWhilePausedStillCounts) {
    Down(Left, At(1));
    Up(None, At(1));
    g.game.Pause();
    g.game.LeaveGame();
    EXPECT_EQ(g.view.counted.size(), 1u);
}

}  // namespace
}  // namespace zandvonk::test_support
