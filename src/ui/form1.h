#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "game/event_pacer.h"
#include "game/game.h"
#include "game/game_view.h"
#include "game/play_mode.h"
#include "model/mode_record.h"
#include "model/random_source.h"
#include "model/store_record.h"
#include "render/bitmap.h"
#include "render/faces.h"
#include "render/focus_overlay.h"
#include "render/odds_view.h"
#include "store/mode_keeper.h"
#include "store/store_file.h"
#include "store/store_keeper.h"
#include "ui/statistics_keeper.h"
#include "ui/view_settings.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSettings;
class QTimer;

namespace zandvonk {

class AccessibleGame;
class BoardRing;
class FieldPicture;
class QtTextSource;
class TRekenThread;
class MenuChoice;
class WindowImage;

// TForm1 and its Image1, Timer1 and NieuwF21Click-style members follow the
// original design's form and handler names; new code uses ordinary names.
// The main window "Zandvonk": the window image with its mouse, the menu, the
// one-second timer, and the screen side of the game. It owns the store record
// and the mode record for the whole run, loading them at creation; each file
// is saved when a best time of its list is entered, when its list is reset,
// and when the window closes. The mode file lives beside the store file.
class TForm1 : public QMainWindow, public GameView {
    // Without Q_OBJECT, tr() would look its texts up under QMainWindow.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(std::filesystem::path storePath = std::filesystem::path(StoreFileName),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Menu commands.
    void NieuwF21Click();
    void Pauze1Click();
    void Vraagtekenaktiveren1Click();
    void Zondergokken1Click();
    void Bestetijden1Click();
    void Statistieken1Click();
    void Afsluiten1Click();
    void Helponderwerpen1Click();
    void Info1Click();
    void Timer1Timer();
    // The help for a player who wants to get better, the same board once
    // more, and the window's size (form1_help.cpp).
    void HintClick();
    void LookBackClick();
    void SameBoardClick();
    void OddsClick();
    void SizeClick(int percent);

    // GameView on the window image.
    void ShowFace(Face face) override;
    void RaiseFaceButton() override;
    void PressFaceButton() override;
    void DrawCounter(Counter which, int value) override;
    void ComputeLabelPoints() override;
    void ClearBoardBitmap() override;
    void DrawBorders() override;
    void DrawBoard(int pressedCell) override;
    void SetBusyCursor(bool busy) override;
    void ProcessPendingEvents() override;
    std::optional<std::string> AskName(const std::string& prompt) override;
    void BestTimesChanged(PlayMode mode) override;
    void ShowBestTimes(PlayMode mode) override;
    // Each counted game goes into the statistics file at once, written while
    // the window goes on; a failed write shows the error box.
    void GameCounted(const CountedGame& game) override;
    void GameRunningChanged(bool running) override;
    void ShowPause(bool paused) override;
    void FocusChanged(int32_t cell, bool ringShown) override;

    // Writes the store file now, merged with the best times other games in
    // the same folder saved meanwhile; a failed write shows the error box.
    // While the generator runs, only full slots are read (it may be filling
    // an empty one) and an empty slot is written as empty with zero data,
    // which is all an empty slot means at the next start; once it has
    // ended, at the close, every slot as it is.
    void SaveStoreFile();
    // Writes the mode file now, merged in the same way.
    void SaveModeFile();
    // Both, as at the close.
    void SaveFiles();

    // An error for the player (a failed save, with the file it concerns):
    // in the error box while someone is there to answer it. Once the program
    // is told to end (a signal, the session manager) it is unattended: a box
    // would wait for nobody and keep the game, and the session, from ending,
    // so the error goes to standard error and the system log instead.
    void ReportError(const std::string& text, const std::filesystem::path& file = {});
    // The statistics file's failed writes, each as ReportError tells it.
    void ReportStatisticsErrors();
    void SetUnattended(bool unattended) { unattended_ = unattended; }
    bool Unattended() const { return unattended_; }
    // The display is gone, and Qt ends the program without closing the
    // window or returning to an open dialog: the close's work is done now,
    // unattended as for a signal, and a time whose name prompt is open goes
    // in under the default name.
    void DisplayLost();

    Game& TheGame() { return *game_; }
    const Bitmap& WindowBitmap() const { return windowBitmap_; }
    const BoardRing& Ring() const { return *ring_; }
    const StatisticsKeeper& Statistics() const { return statistics_; }
    // The line under the field that the hint and the offer of a look back
    // are shown in; hidden while it has nothing to say.
    const QLabel* StatusLine() const { return statusLine_; }
    // The look back's lines as last shown.
    const QStringList& LookBackShown() const { return lookBackShown_; }
    const ViewSettings& View() const { return view_; }
    // What screen readers read of the window image; none before the game.
    AccessibleGame* Accessibility() const { return accessibility_.get(); }

    TStoreRecord Store;
    ModeRecord Mode;
    int32_t HighlightRank = 0;

    WindowImage* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* Spel1 = nullptr;
    QAction* NieuwF21 = nullptr;
    QAction* Pauze1 = nullptr;
    QAction* Vraagtekenaktiveren1 = nullptr;
    QAction* Zondergokken1 = nullptr;
    QAction* Bestetijden1 = nullptr;
    QAction* Statistieken1 = nullptr;
    QAction* Afsluiten1 = nullptr;
    QAction* Hint1 = nullptr;
    QAction* Terugblik1 = nullptr;
    QAction* Zelfdeveld1 = nullptr;
    QMenu* Beeld1 = nullptr;
    QAction* Kansentonen1 = nullptr;
    QMenu* Grootte1 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Helponderwerpen1 = nullptr;
    QAction* Info1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Minimising the window pauses a running game.
    void changeEvent(QEvent* event) override;
    // Keyboard play: the field's keys reach the game from anywhere in the
    // window; every other key goes on as before.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateComponents();
    void CreateMainMenu();
    void CreateHelpItems();
    void ApplySize();
    double FittingZoom() const;
    void ShowStatusLine(const QString& text);
    // A game began: the line goes; one was lost: it offers the look back.
    void GameEndShown(bool running);
    void HideStatusLine();
    // The odds over the field just drawn, while they are shown.
    void DrawOdds();
    std::function<void()> Command(QAction* item, void (TForm1::*handler)());
    void StartBoards();
    void FormCreate();
    void FormDestroy();
    void PlaceHelpWindow(QWidget& help) const;
    // Between tries while another game holds the folder's lock: the window
    // handles its events now and then, and the wait goes on as long as the
    // other game saves, except at the close, which waits CloseWait at most.
    bool WaitForOtherGame();
    // A pause holds the clock's timer within its second; the unpause goes on
    // from there.
    void HoldClockTimer();
    void ResumeClockTimer();
    Canvas ImageCanvas();
    ScoreList& ScoresOf(PlayMode mode);
    // The highlighted rank for a save of mode's list, which moves it with its
    // entry; another list's save gets a rank of its own to move.
    int32_t& HighlightFor(PlayMode mode);

    static constexpr std::chrono::seconds CloseWait{5};
    std::chrono::steady_clock::time_point closeDeadline_;
    EventPacer::Clock steadyClock_ = [] { return std::chrono::steady_clock::now(); };
    EventPacer lockPacer_{steadyClock_};
    StoreKeeper keeper_;
    ModeKeeper modeKeeper_;
    StatisticsKeeper statistics_;
    static constexpr int ClockInterval = 1000;   // ms, one second of the clock
    int timerLeft_ = ClockInterval;              // of the second a pause cut off
    PlayMode highlightList_ = PlayMode::Normal;  // the list HighlightRank is in
    int32_t otherHighlight_ = 0;
    std::unique_ptr<SeededRandom> random_;  // the mine placement's
    std::unique_ptr<BoardRing> ring_;
    std::unique_ptr<TRekenThread> rekenThread_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<QtTextSource> text_;
    std::unique_ptr<FieldPicture> field_;  // BoardBitmap and LabelPoints
    std::optional<FaceBitmaps> faceBitmaps_;
    std::unique_ptr<AccessibleGame> accessibility_;
    Bitmap windowBitmap_;               // Image1's picture, kept between paints
    FocusOverlay focusOverlay_;         // the keyboard's ring, on windowBitmap_ only
    MenuChoice* menuChoice_ = nullptr;  // whether a new game from the menu came by mouse
    OddsView oddsView_;
    bool oddsBoardStale_ = true;  // a new board since the odds' layout was made
    std::unique_ptr<QSettings> settings_;
    ViewSettings view_;
    QActionGroup* sizeItems_ = nullptr;
    QLabel* statusLine_ = nullptr;
    // The hint on the line holds until the next move.
    std::optional<std::size_t> hintMoves_;
    QStringList lookBackShown_;
    bool busy_ = false;
    bool destroyed_ = false;
    // The X connection is gone: no event may be handled any more, for the
    // toolkit ends the program at the next look at the connection.
    bool displayLost_ = false;
    bool unattended_ = false;
};

}  // namespace zandvonk
