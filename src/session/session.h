#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/event_pacer.h"
#include "game/game.h"
#include "game/game_records.h"
#include "game/play_mode.h"
#include "model/random_source.h"
#include "session/board_refill.h"
#include "session/message.h"
#include "session/session_shell.h"
#include "session/statistics_keeper.h"
#include "store/mode_keeper.h"
#include "store/save_error.h"
#include "store/store_file.h"
#include "store/store_keeper.h"

namespace zandvonk {

class BoardRing;

// One run of the game, whatever shell shows it: the records and their three
// files (store, mode, statistics), the ring of boards and its refill, the
// game, and the order in which they start and end. Each file is saved when a
// best time of its list is entered, when its list is reset, and at the close
// (the store and mode files); every counted game goes into the statistics
// file at once. The mode file and the statistics file live beside the store
// file.
//
// The shell forwards the player's commands (the menu's, the timer's) here
// and the mouse and keys to TheGame(); everything the session shows or says
// goes through the SessionShell. All calls come on the shell's one thread.
class Session {
public:
    // The start-up's steps 1 to 3: random numbers from the clock, the three
    // files read (or their defaults), the ring's refill running, the game
    // made. Nothing is drawn yet.
    Session(SessionShell& shell, std::filesystem::path storePath);
    // Closes, if not closed yet.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The start-up's steps 6 and 11, once the shell can draw: the question
    // marks as the shell's option has them, the mode as its file has it, and
    // the first game (without a ready board, this waits).
    void Start(bool questionMarks);

    // The close, once: the refill stopped and waited for (no slot may be
    // half written when the store is saved), the game on screen left (it
    // counts when it was played), both files saved with all three slots,
    // the statistics' writes finished. Another game's save may hold them
    // up, but for CloseWait at most.
    void Close();
    bool Closed() const { return closed_; }
    // The shell can never answer again (its display is gone): the close,
    // and a time whose name prompt is open goes in under the default name.
    void CloseWithoutAnswer();

    // The player's commands.
    void NewGame();
    // Pauses a running game, or unpauses a paused one.
    void SwitchPause();
    // Minimising the window pauses a running game.
    void Minimised();
    // Turning the option off clears every question mark and redraws when
    // any was cleared.
    void SetQuestionMarks(bool on);
    bool QuestionMarks() const { return game_->State().QuestionMarks; }
    // The mode of the games to come; the game on screen had its mines
    // placed under the other rule, so a new one starts, without the
    // keyboard's ring when ringGoes (the mouse chose it outside the field).
    void SetWithoutGuessing(bool on, bool ringGoes = false);
    bool WithoutGuessing() const { return records_.Mode.WithoutGuessing; }
    // The one-second timer ticked.
    void Tick();
    // The best-times list of the mode in use, with nothing highlighted.
    void ShowBestTimes();
    // The list of mode was cleared by the player: saved at once.
    void BestTimesReset(PlayMode mode);
    // The statistics as the dialog shows them: what other games added
    // meanwhile read in first.
    const StatisticsRecord& FreshStatistics();
    void ResetStatistics();

    // The help for a player who wants to get better, told as messages: the
    // hint, whose cell the focus goes to with its ring; the look back at the
    // game on screen; and, when a game is lost, the offer of its look back.
    // The odds themselves are the game's (Game::Odds).
    void ShowHint();
    void ShowLookBack();
    void SetOddsShown(bool shown) { game_->SetOddsShown(shown); }
    // The same board once more (Game::RepeatBoard), without the keyboard's
    // ring when ringGoes.
    void SameBoardAgain(bool ringGoes = false);

    // Writes the store file now, merged with the best times other games in
    // the same folder saved meanwhile. While the refill runs, only full
    // slots are read (it may be filling an empty one) and an empty slot is
    // written as empty with zero data, which is all an empty slot means at
    // the next start; once it has ended, at the close, every slot as it is.
    void SaveStoreFile();
    // Writes the mode file now, merged in the same way.
    void SaveModeFile();
    // Both, as at the close.
    void SaveFiles();

    Game& TheGame() { return *game_; }
    const Game& TheGame() const { return *game_; }
    ScoreList& ScoresOf(PlayMode mode);
    GameRecords& Records() { return records_; }
    const GameRecords& Records() const { return records_; }
    const BoardRing& Ring() const { return refill_->Ring(); }
    // For a shell that fills the ring in its idle moments (BoardRefill).
    bool FillOneSlot() { return refill_->FillOneSlot(); }
    const StatisticsKeeper& Statistics() const { return statistics_; }

    static constexpr std::chrono::seconds CloseWait{5};

private:
    class GameSide;
    // A list of mode has a new or no entry; its file is saved.
    void BestTimesChanged(PlayMode mode);
    int32_t& HighlightFor(PlayMode mode);
    bool WaitForOtherGame();
    void TellStatisticsErrors();
    void TellSaveFailed(const std::filesystem::path& file, const SaveError& error);

    SessionShell& shell_;
    std::unique_ptr<GameSide> gameSide_;
    GameRecords records_;
    std::chrono::steady_clock::time_point closeDeadline_;
    EventPacer::Clock steadyClock_ = [] { return std::chrono::steady_clock::now(); };
    EventPacer lockPacer_{steadyClock_};
    StoreKeeper storeKeeper_;
    ModeKeeper modeKeeper_;
    StatisticsKeeper statistics_;
    PlayMode highlightList_ = PlayMode::Normal;  // the list HighlightRank is in
    int32_t otherHighlight_ = 0;
    SeededRandom random_;  // the mine placement's
    std::unique_ptr<BoardRefill> refill_;
    std::unique_ptr<Game> game_;
    bool closed_ = false;
};

}  // namespace zandvonk
