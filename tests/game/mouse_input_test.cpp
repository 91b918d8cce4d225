/*
 * Drives the game through its three mouse handlers and checks what the player would see and what
 * the game then holds. Each test presses, moves and releases at pixels, then compares the calls
 * the view has logged, in order, with an expected list and reads cells, clock and gesture fields
 * from the game state. The log builds up until it is taken, so a test takes it between steps to
 * tie calls to one gesture. Board, state and log are shared by all steps of a test, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/grid_play.h"

namespace zandvonk::test_support {
namespace {

using namespace held;

constexpr Pixel Face{292, 27};
// Left of and above the field, which starts at pixel (13, 56), and not on the face button either.
constexpr Pixel Outside{5, 5};

class MouseTest : public GameFixture {
protected:
    void SetUp() override { StartGrid(GridMines); }

    // A mutable reference, so tests can set up positions directly. After writing cell states here
    // they call RecountState, so that the counters match the cells again.
    GameState& S() { return game.MutableState(); }
    Pixel At(int32_t cell) { return SeedPixel(S().GameBoard, cell); }
    // The buttons are those held once the press has happened: a right press while left is down
    // arrives as Both, not Right.
    void Down(MouseButtons b, Pixel p) { game.Image1MouseDown(b, p.X, p.Y); }
    void Move(MouseButtons b, Pixel p) { game.Image1MouseMove(b, p.X, p.Y); }
    // The buttons are those still held after the release. None means the last one came up; Right
    // means the left one did while the right stayed down.
    void Up(MouseButtons b, Pixel p) { game.Image1MouseUp(b, p.X, p.Y); }
    void Click(int32_t cell) {
        Down(Left, At(cell));
        Up(None, At(cell));
        // Drops the calls of the click, so that the next Take shows only what follows.
        view.Take();
    }
};

TEST_F(MouseTest, LeftPressShowsPressedCellAndReleaseOpensTheCellUnderTheMouse) {
    Down(Left, At(2));
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Surprised)", "DrawBoard(2)"}));
    EXPECT_TRUE(S().ClockRunning);
    Move(Left, At(8));
    Move(Left, Pixel{At(8).X + 3, At(8).Y - 2});  // same cell: no redraw
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(8)"});
    Up(None, At(8));
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Normal)", "DrawBoard(0)"}));
    EXPECT_EQ(S().CellState[8], TCellState::csOpened);
    EXPECT_EQ(S().CellState[2], TCellState::csCovered);
    EXPECT_EQ(S().HotCell, 8);  // kept; a later release on it changes nothing
    // Cell 8 is already open, so this release brings no board redraw, only the face.
    Up(None, At(8));
    EXPECT_EQ(view.Take(), Calls{"ShowFace(Normal)"});
}

TEST_F(MouseTest, DragOutOfTheFieldOpensNothing) {
    Down(Left, At(2));
    view.Take();
    Move(Left, Outside);
    // The first move off the field cleared the pressed look; this one goes from no cell to no
    // cell, so one redraw is expected for both moves.
    Move(Left, Pixel{Outside.X + 1, Outside.Y});
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(0)"});
    Up(None, Outside);
    EXPECT_EQ(view.Take(), Calls{"ShowFace(Normal)"});
    EXPECT_EQ(S().CellState[2], TCellState::csCovered);
}

TEST_F(MouseTest, PressOutsideThenDragOntoTheFieldOpensWithoutStartingTheClock) {
    Down(Left, Pixel{5, 200});
    EXPECT_TRUE(view.Take().empty());
    Move(Left, At(2));
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(2)"});
    Up(None, At(2));
    EXPECT_EQ(S().CellState[2], TCellState::csOpened);
    // The clock depends on where the press lands. Dragging onto a cell and opening it does not
    // start it.
    EXPECT_FALSE(S().ClockRunning);
}

TEST_F(MouseTest, RightPressMarksAtOnceAndReleaseDoesNothing) {
    Down(Right, At(2));
    // Ten mines less the one new flag gives 9.
    EXPECT_EQ(view.Take(), (Calls{"DrawCounter(Mines,9)", "DrawBoard(2)"}));
    EXPECT_EQ(S().CellState[2], TCellState::csFlagged);
    // The right press leaves no hot cell behind, so the release that follows has nothing to open.
    EXPECT_EQ(S().HotCell, 0);
    Up(None, At(2));
    EXPECT_EQ(view.Take(), Calls{"ShowFace(Normal)"});
    EXPECT_EQ(S().CellState[2], TCellState::csFlagged);
}

TEST_F(MouseTest, LeftReleaseOverFlagOpensNothingOverQuestionMarkOpens) {
    S().CellState[2] = TCellState::csFlagged;
    S().CellState[8] = TCellState::csQuestion;
    RecountState(S());
    Down(Left, At(2));
    Up(None, At(2));
    EXPECT_EQ(S().CellState[2], TCellState::csFlagged);
    Down(Left, At(8));
    Up(None, At(8));
    EXPECT_EQ(S().CellState[8], TCellState::csOpened);
}

TEST_F(MouseTest, RightPressOnAnOpenedCellDrawsNothing) {
    Click(2);
    Down(Right, At(2));
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(S().CellState[2], TCellState::csOpened);
}

// Both buttons on opened cell 2 (count 1) with mine 3 flagged: the first
// release opens 1 (and its region) and 8; the second release does nothing.
struct ChordOrder {
    const char* name;
    // The buttons held after each press in turn, so {Left, Both} is left first, then right added.
    std::vector<MouseButtons> presses;
    // GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes.
    friend void PrintTo(const ChordOrder& c, std::ostream* os) { *os << c.name; }
};

class ChordGestureTest : public MouseTest, public ::testing::WithParamInterface<ChordOrder> {};

TEST_P(ChordGestureTest, FirstReleaseOpensAround) {
    Click(2);
    // One flag beside cell 2 matches its count of 1, which lets the chord open the other
    // neighbours.
    S().CellState[3] = TCellState::csFlagged;
    RecountState(S());
    for (MouseButtons b : GetParam().presses) {
        Down(b, At(2));
    }
    const Calls pressCalls = view.Take();
    // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
    // Only the last call is compared, because the three orders need not log the same calls before
    // it.
    ASSERT_FALSE(pressCalls.empty());
    EXPECT_EQ(pressCalls.back(), "DrawBoard(2)");
    EXPECT_TRUE(S().ChordMode);

    Up(Right, At(2));  // the left button comes up first
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Normal)", "DrawBoard(0)"}));
    EXPECT_EQ(S().CellState[1], TCellState::csOpened);
    EXPECT_EQ(S().CellState[8], TCellState::csOpened);
    EXPECT_EQ(S().CellState[7], TCellState::csOpened);  // region of 1
    // With the chord over and no hot cell left, the second button coming up finds nothing to do.
    EXPECT_FALSE(S().ChordMode);
    EXPECT_EQ(S().HotCell, 0);

    Up(None, At(2));
    EXPECT_EQ(view.Take(), Calls{"ShowFace(Normal)"});
    EXPECT_EQ(CheckRunningInvariants(S()), "");
}

INSTANTIATE_TEST_SUITE_P(Mouse, ChordGestureTest,
                         ::testing::Values(ChordOrder{"LeftThenRight", {Left, Both}},
                                           ChordOrder{"RightThenLeft", {Right, Both}},
                                           ChordOrder{"Together", {Both}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MouseTest, RightFirstOnCoveredCellFlagsThenLeftStartsTheBothButtonLook) {
    Down(Right, At(8));
    EXPECT_EQ(S().CellState[8], TCellState::csFlagged);
    view.Take();
    Down(Both, At(8));
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Surprised)", "DrawBoard(8)"}));
    EXPECT_TRUE(S().ChordMode);
    Up(Right, At(8));  // around a covered cell: only the redraw
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Normal)", "DrawBoard(0)"}));
    EXPECT_EQ(S().CellState[8], TCellState::csFlagged);
}

// The second press arrives as Both and begins a chord; only a press of Right alone marks a cell.
TEST_F(MouseTest, RightPressWhileLeftHeldDoesNotMark) {
    Down(Left, At(8));
    Down(Both, At(8));
    EXPECT_EQ(S().CellState[8], TCellState::csCovered);
    EXPECT_TRUE(S().ChordMode);
}

TEST_F(MouseTest, MiddlePressAndReleaseOpensWithoutPressedLook) {
    Down(Middle, At(2));
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(S().HotCell, 2);
    EXPECT_TRUE(S().ClockRunning);
    Up(None, At(2));
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Normal)", "DrawBoard(0)"}));
    EXPECT_EQ(S().CellState[2], TCellState::csOpened);
}

TEST_F(MouseTest, FacePressAndReleaseStartsANewGameAlsoAfterAnEnd) {
    Click(3);  // a mine
    ASSERT_TRUE(S().GameOver);
    // Must be in place before the release: the new game starts there and would otherwise wait for
    // a board.
    store.Slots[1] = TallGrid.Board();
    Down(Left, Face);
    EXPECT_EQ(view.Take(), Calls{"PressFaceButton"});
    Move(Left, Pixel{Face.X + 5, Face.Y});
    EXPECT_TRUE(view.Take().empty());
    Up(None, Face);
    const Calls calls = view.Take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "ShowFace(Normal)");
    EXPECT_EQ(calls[1], "RaiseFaceButton");
    EXPECT_EQ(calls.back(), "DrawCounter(Clock,0)");
    EXPECT_FALSE(S().GameOver);
    EXPECT_FALSE(S().FacePressed);
}

// A click on the face while a new game waits for its board asks for the
// game already coming: the button pops up again, and no second game waits
// inside the first.
TEST_F(MouseTest, FaceClickedWhileANewGameWaitsPopsUpForTheGameComing) {
    int events = 0;
    view.onPendingEvents = [&] {
        // The first round of events clicks the face while the ring is still empty; only the second
        // delivers a board, so the click falls inside the wait.
        if (++events == 1) {
            Down(Left, Face);
            Up(None, Face);
        } else {
            store.Slots[1] = TallGrid.Board();  // the generator's board
        }
    };
    view.Take();
    game.NewGame();
    Calls expected = {"RaiseFaceButton", "BusyCursor", "PressFaceButton", "ShowFace(Normal)",
                      "RaiseFaceButton"};
    // The first two entries of NewGameCalls, the raised button and the busy cursor, come before
    // the wait and are already listed above, so copying starts at the third.
    expected.insert(expected.end(), NewGameCalls.begin() + 2, NewGameCalls.end());
    EXPECT_EQ(view.Take(), expected);
    EXPECT_FALSE(S().FacePressed);
    EXPECT_FALSE(S().GameOver);
}

TEST_F(MouseTest, FaceDraggedOffPopsUpAndDoesNotPressAgain) {
    Down(Left, Face);
    view.Take();
    Move(Left, At(2));
    EXPECT_EQ(view.Take(), (Calls{"RaiseFaceButton", "DrawBoard(2)"}));
    EXPECT_FALSE(S().FacePressed);
    // Coming back with the button still down only clears the pressed cell. The face stays up, so
    // the release there starts no new game.
    Move(Left, Face);
    EXPECT_EQ(view.Take(), Calls{"DrawBoard(0)"});
    Up(None, Face);
    EXPECT_EQ(view.Take(), Calls{"ShowFace(Normal)"});
    EXPECT_EQ(S().CellState[2], TCellState::csCovered);
}

TEST_F(MouseTest, RightPressOnTheFaceDoesNothing) {
    Down(Right, Face);
    EXPECT_TRUE(view.Take().empty());
    EXPECT_FALSE(S().FacePressed);
    EXPECT_FALSE(S().ClockRunning);
}

// The field covers x from 13 to 575 and y from 56 to 419, both ends included. The clock serves as
// the probe, as it starts only on a field press, and is reset each round because it keeps running.
TEST_F(MouseTest, EdgesOfTheBoardPictureAreNotField) {
    for (Pixel p : {Pixel{12, 200}, Pixel{575, 200}, Pixel{576, 200}, Pixel{300, 55},
                    Pixel{300, 419}, Pixel{300, 420}}) {
        Down(Left, p);
        Up(None, p);
        const bool inside = p.X == 575 || p.Y == 419;
        EXPECT_EQ(S().ClockRunning, inside) << p.X << "," << p.Y;
        S().ClockRunning = false;
    }
    Down(Left, Pixel{13, 56});
    EXPECT_TRUE(S().ClockRunning);
}

TEST_F(MouseTest, ClockStartsAtTheFirstFieldPressWhateverTheButton) {
    for (MouseButtons b : {Left, Right, Middle, Both}) {
        S().ClockRunning = false;
        Down(b, At(20));
        EXPECT_TRUE(S().ClockRunning) << b.Left << b.Right << b.Middle;
        Up(None, At(20));
        // Each round must begin with a covered cell, whether the last one flagged it or opened it.
        S().CellState[20] = TCellState::csCovered;  // the right press flagged it
        RecountState(S());
    }
}

TEST_F(MouseTest, EqualDistanceGoesToTheLowerCell) {
    GameState& s = S();
    for (int32_t c = 1; c <= CellCount; ++c) {
        // Parks every seed far away, so that only cells 5 and 9 compete for the pixels tested.
        s.GameBoard.Points[c] = TFieldPoint{1000.0 + c, 1000.0};
    }
    // Field point (110, 100) is image pixel (122, 320).
    s.GameBoard.Points[9] = TFieldPoint{100.0, 100.0};
    s.GameBoard.Points[5] = TFieldPoint{120.0, 100.0};
    EXPECT_EQ(game.CellAt(122, 320), 5);
    // Swapping the seeds shows that the index breaks the tie, not the position. Cell 5 is now at x
    // 100 and cell 9 at 120. Pixel 122 is field x 110, 10 from both, so 5 wins; 121 is 9 and 11
    // away, so 5; 123 is 11 and 9 away, so 9.
    std::swap(s.GameBoard.Points[5], s.GameBoard.Points[9]);
    EXPECT_EQ(game.CellAt(122, 320), 5);
    EXPECT_EQ(game.CellAt(121, 320), 5);  // nearer to 100
    EXPECT_EQ(game.CellAt(123, 320), 9);
}

TEST_F(MouseTest, AfterALossTheNextReleaseShowsTheNormalFace) {
    Down(Left, At(3));
    view.Take();
    Up(None, At(3));
    // The release first restores the normal face, then opening the mine puts the lost face over
    // it.
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Normal)", "ShowFace(Lost)", "DrawBoard(0)"}));
    EXPECT_TRUE(S().GameOver);
    Down(Left, At(4));
    EXPECT_TRUE(view.Take().empty());  // the field is frozen
    Up(None, Outside);
    EXPECT_EQ(view.Take(), Calls{"ShowFace(Normal)"});
    EXPECT_EQ(S().CellState[4], TCellState::csCovered);
}

TEST_F(MouseTest, WinningReleaseEntersTheTimeAndTheWonFaceStays) {
    // Everything safe is open except cell 2.
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (!S().Mined[c] && c != 2) {
            S().CellState[c] = TCellState::csOpened;
        }
    }
    // Brings the count of safe cells left down to one, so that opening cell 2 wins.
    RecountState(S());
    S().Seconds = 42;
    Down(Left, At(2));
    view.Take();
    Up(None, At(2));
    // The mine counter drops to 0 on a win although the test placed no flags.
    EXPECT_EQ(view.Take(), (Calls{"ShowFace(Normal)", "ShowFace(Won)", "DrawCounter(Mines,0)",
                                  "DrawBoard(0)", "AskName", "BestTimesChanged", "ShowBestTimes"}));
    EXPECT_EQ(store.Scores[1].Seconds, 42);
    EXPECT_EQ(highlightRank, 1);
    Down(Left, At(3));
    Up(None, At(3));
    EXPECT_TRUE(view.Take().empty());  // won face stays, no second entry
    // A timer tick after the win must not change the time that was entered.
    game.Timer1Timer();
    EXPECT_EQ(S().Seconds, 42);
}

}  // namespace
}  // namespace zandvonk::test_support
