#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/event_pacer.h"
#include "game/game_records.h"
#include "game/game_view.h"
#include "game/hint.h"
#include "game/play_mode.h"
#include "game_state/focus_direction.h"
#include "game_state/focus_moves.h"
#include "game_state/game_state.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "solver/game_review.h"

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
// entry. Screen work goes through the view; the records (the best-time lists
// and the highlighted rank) belong to the caller (the session).
class Game {
public:
    Game(GameView& view, BoardRing& ring, RandomSource& random, GameRecords& records);

    // New game. Window events go on while it waits for a board; a new game
    // they ask for meanwhile is this one, and a change of mode has this one
    // dealt in the new mode.
    void NewGame();
    int32_t PlaceMines();

    // Play rules
    void OpenCell(int32_t c);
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

    // Keyboard play. The keys act on the focus cell, which every new game
    // puts on the cell it kept free of mines. Its ring shows from the first
    // key until the next mouse press in the field or a new game started from
    // the face button (or, through HideFocusRing, from the menu by mouse).
    // Every change of either goes to GameView::FocusChanged.
    int32_t FocusCell() const { return focusCell_; }  // 0 until the first game
    bool FocusRingShown() const { return focusRingShown_; }
    // An arrow key: the focus moves by the running game's FocusMoves, made
    // at its first arrow key from LabelPoints (the window's, from
    // ComputeLabelPoints, constant through the game).
    void ArrowKey(Arrow arrow, const CellArray<TFieldPoint>& LabelPoints);
    // Home: back to the safe corner cell.
    void HomeKey();
    // Space or Enter: a left press and release on the focus cell; on an
    // opened cell a press of both buttons and their two releases.
    void OpenKey();
    // F: a right press on the focus cell.
    void MarkKey();
    // What OpenKey and MarkKey do, on cell: the focus moves there first.
    void OpenByKey(int32_t cell);
    void MarkByKey(int32_t cell);
    // Moves the focus without a key (assistive technology); the ring stays
    // as it is.
    void SetFocusCell(int32_t cell);
    // The mouse is back in play outside the field (a new game from the
    // menu): the ring goes, as it does at a press in the field.
    void HideFocusRing();

    // Clock and best-time entry
    // The window's one-second timer (Timer1) ticked.
    void Timer1Timer();
    void EnterBestTime();
    // The name prompt is open and will never answer: the program ends from
    // inside it (its display gone). Its time goes in now under the default
    // name, as a cancelled prompt gives it, and not again when the prompt
    // returns after all. Nothing while no prompt is open.
    void EnterTimeWithoutAnswer();

    // Pause: only a running game pauses; its clock stops and its field is
    // hidden, and presses on the field and the field's keys are ignored, but
    // for a left press, which unpauses and does nothing else. A new game
    // ends the pause.
    void Pause();
    void Unpause();
    bool Paused() const { return paused_; }

    // The game on screen is left for good (the window closes): counted when
    // it runs and a cell was opened.
    void LeaveGame();

    // The question-mark option as the menu switches it: turning it off clears
    // every question mark and redraws when any was cleared.
    void SetQuestionMarks(bool on);

    // Help for the player who wants to get better. A game in which the
    // hint, the odds or the look back was used while it ran is assisted: its
    // win enters no best-times list, though the statistics count it.
    //
    // The hint for the running game: the focus goes to its cell with the
    // ring shown. Nothing (Kind::None) when no game runs.
    Hint ShowHint();
    // The odds view, shown or not; while shown, every game it shows is
    // assisted. The window draws the odds (Odds) after every move.
    void SetOddsShown(bool shown);
    bool OddsShown() const { return oddsShown_; }
    std::optional<CellArray<int32_t>> Odds() const;
    // The look back at the game on screen, from the moves recorded in
    // memory since its start.
    GameReview LookBack();
    bool Assisted() const { return assisted_; }
    // What each move of the game on screen opened of the player's choice.
    const std::vector<PlayedMove>& Moves() const { return moves_; }

    // The same board once more: the same cells and mines and the same start
    // cell, a fresh game. The game on screen is left, counted as any left
    // game is. A repeated board enters neither a best-times list nor the
    // statistics, for the player may know its mines; the ring is untouched.
    // Nothing before the first game or while a new one is dealt.
    void RepeatBoard();
    bool Repeated() const { return repeated_; }

    // The mode of the new games to come; the running game keeps its own.
    void SetPlayMode(PlayMode mode) { mode_ = mode; }
    PlayMode Mode() const { return mode_; }
    // The mode the running game was set up in: its win goes to that list.
    PlayMode GameMode() const { return gameMode_; }

    const GameState& State() const { return state_; }
    GameState& MutableState() { return state_; }  // for tests and start-up

    // The clock that paces the window's events during a search for mines
    // without guessing (steady_clock::now unless a test sets another).
    void SetSearchClock(EventPacer::Clock clock) { searchClock_ = std::move(clock); }

private:
    // One new game of mode; false when the mode changed while it waited.
    bool DealNewGame(PlayMode mode);
    bool DealWithoutGuessing(GameState& dealt);
    // Steps 4 to 13 of a new game on board, a repeated one or not, its
    // mines placed by placeMines (step 8).
    void SetUpBoard(PlayMode mode, const TBoard& board, bool repeated,
                    const std::function<void()>& placeMines);
    // A won or lost game, or one left that had a cell opened, goes to the
    // view's statistics once.
    void CountEnd(bool won);
    void CountIfLeft();
    // A won time whose name is asked for, with the mode of its game.
    struct AskedTime {
        PlayMode Mode = PlayMode::Normal;
        int32_t Seconds = 0;
    };
    ScoreList& ScoresOf(PlayMode mode);
    // Steps 2 to 5 and 8 to 10 of the entry, once the name is known.
    void PutBestTime(const AskedTime& asked, const std::string& name);
    // The mouse protocol's steps after the press or release has been found
    // on the field, shared with the keys so they do exactly what the mouse
    // does: a press on cell (steps 5-9), and a release (steps 3-6).
    void PressCell(MouseButtons held, int32_t cell);
    void ReleaseOnField();
    void SetFocus(int32_t cell, bool ringShown);
    void RecordMove(PlayedMove move);
    bool KeysReachField() const;

    GameView& view_;
    BoardRing& ring_;
    RandomSource& random_;
    GameRecords& records_;
    GameState state_;
    PlayMode mode_ = PlayMode::Normal;
    PlayMode gameMode_ = PlayMode::Normal;
    bool paused_ = false;
    // The left press that unpaused is still held: its moves and release do
    // nothing more.
    bool unpausingPress_ = false;
    bool left_ = false;               // LeaveGame has counted the game on screen
    bool dealing_ = false;            // NewGame waits for a board or searches mines
    std::optional<AskedTime> asked_;  // the time whose name prompt is open
    EventPacer::Clock searchClock_ = [] { return std::chrono::steady_clock::now(); };
    int32_t startCell_ = 0;   // the cell the running game kept free of mines
    int32_t dealtStart_ = 0;  // the same, of the deal without guessing in the making
    int32_t focusCell_ = 0;
    bool focusRingShown_ = false;
    std::optional<FocusMoves> focusMoves_;  // the running game's, once an arrow needs them
    std::vector<PlayedMove> moves_;         // the game on screen's, for the look back
    bool oddsShown_ = false;
    bool assisted_ = false;
    bool repeated_ = false;
};

}  // namespace zandvonk
