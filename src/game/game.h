#pragma once

#include <cstdint>

#include "game/game_view.h"
#include "game/play_mode.h"
#include "game_state/game_state.h"
#include "model/random_source.h"
#include "model/store_record.h"

namespace zandvonk {

class BoardRing;

// The buttons held at a mouse event. A press includes the button just
// pressed, a release no longer includes the button just released.
struct MouseButtons {
    bool Left = false;
    bool Right = false;
    bool Middle = false;
};

// One game and its rules, the mouse protocol, the clock and the best-time
// entry. Screen work goes through the view; the store's scores, the list of
// the games without guessing and the highlighted rank belong to the caller
// (the main window).
class Game {
public:
    Game(GameView& view, BoardRing& ring, RandomSource& random, TStoreRecord& store,
         ScoreList& withoutGuessingScores, int32_t& highlightRank);

    // New game
    void NewGame();
    int32_t PlaceMines();

    // Play rules
    void OpenCell(int32_t c);
    void OpenRegion(int32_t a);
    void OpenAround(int32_t c);
    void CycleMark(int32_t c);
    void WinGame();

    // Mouse protocol; X, Y in window-image pixels. The handlers keep the
    // names of the window's events, which they serve.
    int32_t CellAt(int X, int Y) const;
    // A button pressed on the window image (Image1).
    void Image1MouseDown(MouseButtons held, int X, int Y);
    // The mouse moved over the window image, or beyond it while captured.
    void Image1MouseMove(MouseButtons held, int X, int Y);
    // A button released on the window image.
    void Image1MouseUp(MouseButtons held, int X, int Y);

    // Clock and best-time entry
    // The window's one-second timer (Timer1) ticked.
    void Timer1Timer();
    void EnterBestTime();

    // The question-mark option as the menu switches it: turning it off clears
    // every question mark and redraws when any was cleared.
    void SetQuestionMarks(bool on);

    // The mode of the new games to come; the running game keeps its own.
    void SetPlayMode(PlayMode mode) { mode_ = mode; }
    PlayMode Mode() const { return mode_; }
    // The mode the running game was set up in: its win goes to that list.
    PlayMode GameMode() const { return gameMode_; }

    const GameState& State() const { return state_; }
    GameState& MutableState() { return state_; }  // for tests and start-up

private:
    bool DealWithoutGuessing(GameState& dealt);

    GameView& view_;
    BoardRing& ring_;
    RandomSource& random_;
    TStoreRecord& store_;
    ScoreList& withoutGuessingScores_;
    int32_t& highlightRank_;
    GameState state_;
    PlayMode mode_ = PlayMode::Normal;
    PlayMode gameMode_ = PlayMode::Normal;
};

}  // namespace zandvonk
