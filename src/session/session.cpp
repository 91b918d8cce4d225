#include "session/session.h"

#include <utility>

#include "generator/board_ring.h"
#include "generator/slot_check.h"
#include "store/mode_file.h"
#include "store/statistics_file.h"

namespace zandvonk {

// The game's view: the screen work goes on to the shell; a list's new entry
// and a counted game are the session's own, for they decide its saves.
class Session::GameSide final : public GameView {
public:
    GameSide(Session& session, SessionShell& shell) : session_(session), shell_(shell) {}

    void ShowFace(Face face) override { shell_.ShowFace(face); }
    void RaiseFaceButton() override { shell_.RaiseFaceButton(); }
    void PressFaceButton() override { shell_.PressFaceButton(); }
    void DrawCounter(Counter which, int value) override { shell_.DrawCounter(which, value); }
    void ComputeLabelPoints() override { shell_.ComputeLabelPoints(); }
    void ClearBoardBitmap() override { shell_.ClearBoardBitmap(); }
    void DrawBorders() override { shell_.DrawBorders(); }
    void DrawBoard(int pressedCell) override { shell_.DrawBoard(pressedCell); }
    void SetBusyCursor(bool busy) override { shell_.SetBusyCursor(busy); }
    void ProcessPendingEvents() override { shell_.ProcessPendingEvents(); }
    void GameRunningChanged(bool running) override {
        shell_.GameRunningChanged(running);
        const GameState& s = session_.TheGame().State();
        if (!running && s.GameOver && !s.GameWon) {
            shell_.Tell({.Kind = MessageKind::LookBackOffered});
        }
    }
    void ShowPause(bool paused) override { shell_.ShowPause(paused); }
    void FocusChanged(int32_t cell, bool ringShown) override {
        shell_.FocusChanged(cell, ringShown);
    }

    // Once the session has closed (the program told to end while a game was
    // being won) no prompt opens any more: the time goes in under the
    // default name, and its list is not shown.
    std::optional<std::string> AskName(const NamePrompt& prompt) override {
        if (session_.Closed()) {
            return std::nullopt;
        }
        return shell_.AskName(prompt);
    }
    void ShowBestTimes(PlayMode mode) override {
        if (!session_.Closed()) {
            shell_.ShowBestTimes(mode);
        }
    }
    void BestTimesChanged(PlayMode mode) override { session_.BestTimesChanged(mode); }
    // Each counted game goes into the statistics file at once, written while
    // the game goes on.
    void GameCounted(const CountedGame& game) override { session_.statistics_.Count(game); }

private:
    Session& session_;
    SessionShell& shell_;
};

Session::Session(SessionShell& shell, std::filesystem::path storePath)
    : shell_(shell),
      gameSide_(std::make_unique<GameSide>(*this, shell)),
      storeKeeper_(storePath, [this] { return WaitForOtherGame(); }),
      modeKeeper_(ModeFileBeside(storePath), [this] { return WaitForOtherGame(); }),
      statistics_(StatisticsFileBeside(storePath),
                  [this] {
                      // From the writing thread: the error is told on the shell's.
                      shell_.Post([this] { TellStatisticsErrors(); });
                  }),
      // 1. Random numbers from the clock: one source for the mines, one of
      // its own for the generator, so the two threads share no random state.
      random_(ClockSeed()) {
    // 2. Best times and the three board slots, or their defaults (a ready
    // slot that is not the board its seeds make counts as empty); the mode
    // and its best times, or theirs; the statistics.
    storeKeeper_.Load(records_.Store);
    EmptySlotsNotBuiltFromTheirSeeds(records_.Store.Slots);
    modeKeeper_.Load(records_.Mode);
    statistics_.Load();
    // 3. The refill, running at once; the loaded boards count as ready. Its
    // seed is a second clock reading, which a coarse clock can make equal to
    // the first; the fixed pattern ("ZNDV" in ASCII) keeps the two seeds
    // apart, so the boards never draw the mines' own stream.
    refill_ = std::make_unique<BoardRefill>(records_.Store.Slots, ClockSeed() ^ 0x5A4E4456u);
    game_ = std::make_unique<Game>(*gameSide_, refill_->Ring(), random_, records_);
}

Session::~Session() {
    Close();
}

void Session::Start(bool questionMarks) {
    // 6. The question-mark option as the shell shows it; the mode as its
    // file has it.
    game_->MutableState().QuestionMarks = questionMarks;
    game_->SetPlayMode(WithoutGuessing() ? PlayMode::WithoutGuessing : PlayMode::Normal);
    // 11. The first game; without a ready board this waits.
    game_->NewGame();
}

void Session::Close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    // 1. No slot may be half written when the store is saved.
    refill_->Stop();
    // The game on screen is left: it counts when it was played.
    game_->LeaveGame();
    // 2. Best times and all three slots, ready or not; the mode and its
    // times. Another game's save may hold them up, but not the end for long.
    closeDeadline_ = std::chrono::steady_clock::now() + CloseWait;
    SaveFiles();
    statistics_.Finish(closeDeadline_);
    TellStatisticsErrors();
    shell_.SetBusyCursor(false);
}

void Session::CloseWithoutAnswer() {
    Close();
    // Saved at once, as at the prompt's answer; the list no longer opens.
    game_->EnterTimeWithoutAnswer();
}

void Session::NewGame() {
    game_->NewGame();
}

void Session::SwitchPause() {
    if (game_->Paused()) {
        game_->Unpause();
    } else {
        game_->Pause();
    }
}

void Session::Minimised() {
    game_->Pause();
}

void Session::SetQuestionMarks(bool on) {
    game_->SetQuestionMarks(on);
}

void Session::SetWithoutGuessing(bool on, bool ringGoes) {
    records_.Mode.WithoutGuessing = on;
    game_->SetPlayMode(on ? PlayMode::WithoutGuessing : PlayMode::Normal);
    // The game on screen had its mines placed under the other rule.
    if (ringGoes) {
        game_->HideFocusRing();
    }
    game_->NewGame();
}

void Session::Tick() {
    game_->Timer1Timer();
}

void Session::ShowBestTimes() {
    records_.HighlightRank = 0;
    if (!closed_) {
        shell_.ShowBestTimes(game_->Mode());
    }
}

void Session::BestTimesReset(PlayMode mode) {
    BestTimesChanged(mode);
}

const StatisticsRecord& Session::FreshStatistics() {
    statistics_.Refresh();
    return statistics_.Record();
}

void Session::ResetStatistics() {
    statistics_.Reset();
}

ScoreList& Session::ScoresOf(PlayMode mode) {
    return mode == PlayMode::WithoutGuessing ? records_.Mode.Scores : records_.Store.Scores;
}

void Session::BestTimesChanged(PlayMode mode) {
    highlightList_ = mode;
    if (!shell_.SaveAtOnce(mode)) {
        return;
    }
    if (mode == PlayMode::WithoutGuessing) {
        SaveModeFile();
    } else {
        SaveStoreFile();
    }
}

// The highlighted rank for a save of mode's list, which moves it with its
// entry; another list's save gets a rank of its own to move.
int32_t& Session::HighlightFor(PlayMode mode) {
    if (mode == highlightList_) {
        return records_.HighlightRank;
    }
    otherHighlight_ = 0;
    return otherHighlight_;
}

void Session::SaveStoreFile() {
    std::unique_ptr<BoardRefill::Slots> scratch;
    const BoardRefill::Slots& boards = refill_->SlotsToSave(scratch);
    if (const std::optional<SaveError> error =
            ErrorToTell(storeKeeper_.Save(records_.Store.Scores, boards,
                                          HighlightFor(PlayMode::Normal)))) {
        TellSaveFailed(storeKeeper_.Path(), *error);
    }
}

void Session::SaveModeFile() {
    if (const std::optional<SaveError> error =
            ErrorToTell(modeKeeper_.Save(records_.Mode, HighlightFor(PlayMode::WithoutGuessing)))) {
        TellSaveFailed(modeKeeper_.Path(), *error);
    }
}

void Session::SaveFiles() {
    SaveStoreFile();
    SaveModeFile();
}

// Between tries while another game holds the folder's lock: the shell shows
// what is due now and then, and the wait goes on as long as the other game
// saves, except at the close, which waits CloseWait at most.
bool Session::WaitForOtherGame() {
    if (lockPacer_.Due()) {
        shell_.KeepShowingWhileWaiting();
    }
    return !closed_ || std::chrono::steady_clock::now() < closeDeadline_;
}

void Session::TellStatisticsErrors() {
    for (const SaveError& error : statistics_.TakeErrors()) {
        TellSaveFailed(statistics_.Path(), error);
    }
}

void Session::TellSaveFailed(const std::filesystem::path& file, const SaveError& error) {
    // A close that gave up waiting for another game has kept the player
    // waiting already; a box would keep them longer.
    const bool gaveUpAtTheClose = closed_ && error.What == SaveError::Kind::LockBusy;
    shell_.Tell({.Kind = MessageKind::SaveFailed,
                 .File = file,
                 .Failure = error,
                 .WorthABox = !gaveUpAtTheClose});
}

}  // namespace zandvonk
