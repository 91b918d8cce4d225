#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/counted_game.h"
#include "game/play_mode.h"
#include "model/window_layout.h"

namespace zandvonk {

// The name prompt of a new best time: the rank (1..ScoreCount) it takes in
// the list of its game's mode.
struct NamePrompt {
    int32_t Rank = 0;
    PlayMode Mode = PlayMode::Normal;

    friend bool operator==(const NamePrompt&, const NamePrompt&) = default;
};

// Everything the game asks of the screen. The window implements it on the
// real image; tests implement it with a recorder, so the order of calls can
// be checked.
class GameView {
public:
    virtual ~GameView() = default;

    virtual void ShowFace(Face face) = 0;
    virtual void RaiseFaceButton() = 0;
    virtual void PressFaceButton() = 0;

    virtual void DrawCounter(Counter which, int value) = 0;

    // The drawing steps a new game runs at fixed points.
    virtual void ComputeLabelPoints() = 0;
    virtual void ClearBoardBitmap() = 0;
    virtual void DrawBorders() = 0;
    // Redraws the whole field with pressedCell (0 = none) and shows it.
    virtual void DrawBoard(int pressedCell) = 0;

    virtual void SetBusyCursor(bool busy) = 0;
    // Lets the window system handle the events pending at this moment, once.
    virtual void ProcessPendingEvents() = 0;

    // The modal name prompt for a new best time, worded by the view around
    // prompt's rank; std::nullopt when cancelled or closed. The name is UTF-8.
    virtual std::optional<std::string> AskName(const NamePrompt& prompt) = 0;
    // The best-times list of mode, with the highlighted rank.
    virtual void ShowBestTimes(PlayMode mode) = 0;

    // Beyond the designed screen, so every view has them doing nothing:
    // the best-times list of mode has a new entry, complete with its name,
    // or none (reset), to be saved at once, before the list is shown;
    virtual void BestTimesChanged(PlayMode /*mode*/) {}
    // a game went into the statistics (won, lost, or left after its first
    // opened cell), to be saved at once;
    virtual void GameCounted(const CountedGame& /*game*/) {}
    // a game began (running) or ended;
    virtual void GameRunningChanged(bool /*running*/) {}
    // the field is hidden for a pause, or shown again as it was.
    virtual void ShowPause(bool /*paused*/) {}
    // The keyboard's focus cell moved, or its ring appeared or went; also at
    // every new game, whose board puts the focus cell somewhere else. The
    // ring is drawn over the field only while ringShown; the next DrawBoard
    // draws it too.
    virtual void FocusChanged(int32_t /*cell*/, bool /*ringShown*/) {}
};

}  // namespace zandvonk
