// Keyboard play on the tall grid board: the focus cell and its ring, and the
// keys that stand for mouse gestures, checked against those gestures on a
// second game in the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_fixture.h"
#include "game/grid_play.h"
#include "game/recorder_view.h"
#include "game/state_setup.h"
#include "generator/board_ring.h"
#include "support/grid_board.h"
#include "support/scripted_random.h"

namespace zandvonk::test_support {
namespace {

// Cell 1 is the grid's only corner cell, where every game starts.
using namespace held;

// The recorder with the focus changes written down too, into the same log
// when logFocus is set, so their order against the drawing shows.
class FocusRecorder : public RecorderView {
public:
    bool logFocus = false;
    void FocusChanged(int32_t cell, bool ringShown) override {
        if (logFocus) {
            calls.push_back("Focus(" + std::to_string(cell) + (ringShown ? ",ring)" : ")"));
        }
    }
};

// One game with everything it needs, on the grid board with GridMines, just
// after its new game.
struct Table {
    Table() {
        SetStoreDefaults(store);
        ResetScores(records.Mode.Scores);
        store.Slots[1] = TallGrid.Board();
        game.NewGame();
        SetMines(game.MutableState(), GridMines);
        view.Take();
    }
    GameState& S() { return game.MutableState(); }

    GameRecords records;
    TStoreRecord& store = records.Store;
    BoardRing ring{store.Slots};
    SeededRandom random{7};
    FocusRecorder view;
    Game game{view, ring, random, records};
};

// Everything of the game state that play can change, as text, so a
// difference shows in the failure message.
std::string Describe(const GameState& s) {
    std::string text = "cells";
    for (int32_t c = 1; c <= CellCount; ++c) {
        text += ' ';
        text += std::to_string(static_cast<int>(s.CellState[c]));
    }
    text += " hot " + std::to_string(s.HotCell) + " unflagged " + std::to_string(s.MinesUnflagged) +
            " false " + std::to_string(s.FalseFlags) + " safe " + std::to_string(s.SafeLeft) +
            " seconds " + std::to_string(s.Seconds);
    for (const bool flag :
         {s.ClockRunning, s.GameOver, s.GameWon, s.ChordMode, s.FacePressed, s.QuestionMarks}) {
        text += flag ? " 1" : " 0";
    }
    return text;
}

struct PhaseCase {
    const char* name;
    std::function<void(GameState&)> apply;
};

void OpenAllSafeBut(GameState& s, std::vector<int32_t> kept) {
    for (int32_t c = 1; c <= CellCount; ++c) {
        if (!s.Mined[c] && std::find(kept.begin(), kept.end(), c) == kept.end()) {
            s.CellState[c] = TCellState::csOpened;
        }
    }
}

using State = TCellState;

// Cell 2 (count 1; neighbours 1, 3 and 8) or mine 3 in every state a key
// can meet, each with the cell the key acts on.
struct CellCase {
    const char* name;
    int32_t cell;
    std::function<void(GameState&)> apply;
};
const std::vector<CellCase> CellCases = {
    {"covered zero", 1, [](GameState&) {}},
    {"covered number", 2, [](GameState&) {}},
    {"covered mine", 3, [](GameState&) {}},
    {"question mark", 2, [](GameState& s) { s.CellState[2] = State::csQuestion; }},
    {"question mark on a mine", 3, [](GameState& s) { s.CellState[3] = State::csQuestion; }},
    {"flag", 2, [](GameState& s) { s.CellState[2] = State::csFlagged; }},
    {"flag on a mine", 3, [](GameState& s) { s.CellState[3] = State::csFlagged; }},
    {"opened, its flag in place", 2,
     [](GameState& s) {
         s.CellState[2] = State::csOpened;
         s.CellState[3] = State::csFlagged;
     }},
    {"opened, a wrong flag", 2,
     [](GameState& s) {
         s.CellState[2] = State::csOpened;
         s.CellState[1] = State::csFlagged;
     }},
    {"opened, no flag", 2, [](GameState& s) { s.CellState[2] = State::csOpened; }},
    {"the last safe cell", 2, [](GameState& s) { OpenAllSafeBut(s, {2}); }},
    {"opened, around it the last safe cell", 2,
     [](GameState& s) {
         OpenAllSafeBut(s, {1, 7});
         s.CellState[3] = State::csFlagged;
     }},
};

const std::vector<PhaseCase> Phases = {
    {"before the first press", [](GameState&) {}},
    {"clock running",
     [](GameState& s) {
         s.ClockRunning = true;
         s.Seconds = 12;
     }},
    {"without question marks", [](GameState& s) { s.QuestionMarks = false; }},
    {"lost",
     [](GameState& s) {
         s.GameOver = true;
         s.CellState[41] = State::csExploded;
     }},
    {"won",
     [](GameState& s) {
         s.GameOver = true;
         s.GameWon = true;
     }},
};

enum class Key { Open, Mark };

TEST(KeyboardInput, OpenAndMarkKeysDoExactlyWhatTheirMouseGesturesDo) {
    for (const CellCase& cell : CellCases) {
        for (const PhaseCase& phase : Phases) {
            for (const Key key : {Key::Open, Key::Mark}) {
                SCOPED_TRACE(std::string(cell.name) + ", " + phase.name +
                             (key == Key::Open ? ", Space" : ", F"));
                Table mouse;
                Table keys;
                for (Table* t : {&mouse, &keys}) {
                    cell.apply(t->S());
                    phase.apply(t->S());
                    RecountState(t->S());
                }
                const Pixel at = SeedPixel(mouse.S().GameBoard, cell.cell);
                const auto down = [&](MouseButtons b) {
                    mouse.game.Image1MouseDown(b, at.X, at.Y);
                };
                const auto up = [&](MouseButtons b) { mouse.game.Image1MouseUp(b, at.X, at.Y); };
                if (key == Key::Mark) {
                    down(Right);
                    keys.game.MarkByKey(cell.cell);
                } else if (mouse.S().CellState[cell.cell] == State::csOpened) {
                    down(Right);
                    down(Both);
                    up(Right);
                    up(None);
                    keys.game.OpenByKey(cell.cell);
                } else {
                    down(Left);
                    up(None);
                    keys.game.OpenByKey(cell.cell);
                }
                EXPECT_EQ(keys.view.Take(), mouse.view.Take());
                EXPECT_EQ(Describe(keys.S()), Describe(mouse.S()));
                EXPECT_EQ(keys.records.HighlightRank, mouse.records.HighlightRank);
                EXPECT_EQ(keys.store.Scores[1].Seconds, mouse.store.Scores[1].Seconds);
                EXPECT_EQ(keys.game.FocusCell(), cell.cell);
                EXPECT_TRUE(keys.game.FocusRingShown());
            }
        }
    }
}

TEST(KeyboardInput, OpenKeyAndMarkKeyActOnTheFocusCell) {
    Table t;
    t.game.SetFocusCell(8);
    t.game.MarkKey();
    EXPECT_EQ(t.S().CellState[8], State::csFlagged);
    t.game.SetFocusCell(2);
    t.game.OpenKey();
    EXPECT_EQ(t.S().CellState[2], State::csOpened);
    EXPECT_EQ(t.game.FocusCell(), 2);
}

TEST(KeyboardInput, EveryGameStartsOnItsStartCellWithTheRingAsItWas) {
    Table t;
    EXPECT_EQ(t.game.FocusCell(), 1);
    EXPECT_FALSE(t.game.FocusRingShown());
    t.view.logFocus = true;
    t.game.ArrowKey(Arrow::Down, GridLabels());
    EXPECT_EQ(t.view.Take(), Calls{"Focus(7,ring)"});

    // F2 keeps the ring, on the new board's start cell, shown with the field.
    t.store.Slots[1] = TallGrid.Board();
    t.game.NewGame();
    const Calls calls = t.view.Take();
    const auto focus = std::find(calls.begin(), calls.end(), "Focus(1,ring)");
    const auto board = std::find(calls.begin(), calls.end(), "DrawBoard(0)");
    ASSERT_NE(focus, calls.end());
    EXPECT_LT(focus, board);
    EXPECT_TRUE(t.game.FocusRingShown());
}

TEST(KeyboardInput, ArrowsMoveTheFocusAndShowTheRingWithoutRedrawingTheField) {
    Table t;
    t.view.logFocus = true;
    const CellArray<TFieldPoint> labels = GridLabels();
    t.game.ArrowKey(Arrow::Right, labels);
    EXPECT_EQ(t.view.Take(), Calls{"Focus(2,ring)"});
    t.game.ArrowKey(Arrow::Up, labels);  // the top row: nowhere to go, nothing to say
    EXPECT_TRUE(t.view.Take().empty());
    t.game.ArrowKey(Arrow::Down, labels);
    t.game.ArrowKey(Arrow::Right, labels);
    EXPECT_EQ(t.game.FocusCell(), TallGrid.Cell(2, 1));
    t.game.HomeKey();
    EXPECT_EQ(t.view.Take(), (Calls{"Focus(8,ring)", "Focus(9,ring)", "Focus(1,ring)"}));
    EXPECT_EQ(Describe(t.S()), Describe(Table().S()));  // the game itself untouched
}

TEST(KeyboardInput, TheRingGoesWithAMousePressInTheFieldOrAFaceButtonNewGame) {
    Table t;
    t.view.logFocus = true;
    t.game.HomeKey();
    ASSERT_EQ(t.view.Take(), Calls{"Focus(1,ring)"});

    // Outside the field the ring stays.
    t.game.Image1MouseDown(Left, 5, 200);
    t.game.Image1MouseUp(None, 5, 200);
    EXPECT_TRUE(t.game.FocusRingShown());
    t.view.Take();

    // In the field it goes before the press is drawn; the focus stays.
    const Pixel at = SeedPixel(t.S().GameBoard, 8);
    t.game.Image1MouseDown(Left, at.X, at.Y);
    EXPECT_EQ(t.view.Take(), (Calls{"Focus(1)", "ShowFace(Surprised)", "DrawBoard(8)"}));
    t.game.Image1MouseUp(None, at.X, at.Y);
    EXPECT_EQ(t.game.FocusCell(), 1);

    // Also in an ended game, where the press does nothing else.
    t.game.MarkByKey(3);
    t.S().GameOver = true;
    t.view.Take();
    t.game.Image1MouseDown(Right, at.X, at.Y);
    EXPECT_EQ(t.view.Take(), Calls{"Focus(3)"});

    // A new game from the face button starts without it.
    t.game.HomeKey();
    t.store.Slots[1] = TallGrid.Board();
    t.game.Image1MouseDown(Left, 292, 27);
    t.game.Image1MouseUp(None, 292, 27);
    EXPECT_FALSE(t.game.FocusRingShown());
    EXPECT_FALSE(t.S().GameOver);
}

TEST(KeyboardInput, KeysBeforeTheFirstGameDoNothing) {
    GameRecords records;
    TStoreRecord& store = records.Store;
    SetStoreDefaults(store);
    BoardRing ring{store.Slots};
    SeededRandom random{7};
    FocusRecorder view;
    view.logFocus = true;
    Game game{view, ring, random, records};
    game.ArrowKey(Arrow::Right, GridLabels());
    game.HomeKey();
    game.OpenKey();
    game.MarkKey();
    game.OpenByKey(5);
    game.SetFocusCell(5);
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(game.FocusCell(), 0);
    EXPECT_FALSE(game.FocusRingShown());
}

}  // namespace
}  // namespace zandvonk::test_support
