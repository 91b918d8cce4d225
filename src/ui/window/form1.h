#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "game/game.h"
#include "game/play_mode.h"
#include "render/bitmap.h"
#include "render/faces.h"
#include "render/focus_overlay.h"
#include "render/odds_view.h"
#include "session/message.h"
#include "session/session.h"
#include "session/session_shell.h"
#include "store/store_file.h"
#include "ui/window/view_settings.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSettings;
class QTimer;

namespace zandvonk {

class AccessibleGame;
class FieldPicture;
class QtTextSource;
class MenuChoice;
class WindowImage;

// TForm1 and its Image1, Timer1 and NieuwF21Click-style members follow the
// original design's form and handler names; new code uses ordinary names.
// The main window "Zandvonk": the window image with its mouse and keys, the
// menu, the one-second timer, the dialogs, and the session's screen and
// words. The running game, its records and files and their order are the
// session's; the window forwards the player's commands to it.
class TForm1 : public QMainWindow, public SessionShell {
    // Without Q_OBJECT, tr() would look its texts up under QMainWindow.
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    explicit TForm1(std::filesystem::path storePath = std::filesystem::path(StoreFileName),
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Menu commands.
    void NieuwF21Click();
    void SwitchPause();
    void Vraagtekenaktiveren1Click();
    void SwitchWithoutGuessing();
    void Bestetijden1Click();
    void ShowStatistics();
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
    std::optional<std::string> AskName(const NamePrompt& prompt) override;
    void ShowBestTimes(PlayMode mode) override;
    void GameRunningChanged(bool running) override;
    void ShowPause(bool paused) override;
    void FocusChanged(int32_t cell, bool ringShown) override;

    // The session's messages, in the error box as ReportError shows them.
    void Tell(const Message& message) override;
    void KeepShowingWhileWaiting() override;
    void Post(std::function<void()> task) override;

    // Both files now, as at the close (the session manager asks for them).
    void SaveFiles() { session_->SaveFiles(); }

    // An error for the player (a failed save, with the file it concerns):
    // in the error box while someone is there to answer it. Once the program
    // is told to end (a signal, the session manager) it is unattended: a box
    // would wait for nobody and keep the game, and the session, from ending,
    // so the error goes to standard error and the system log instead, as it
    // does when worthABox is false.
    void ReportError(const QString& text, const std::filesystem::path& file = {},
                     bool worthABox = true);
    void SetUnattended(bool unattended) { unattended_ = unattended; }
    bool Unattended() const { return unattended_; }
    // The display is gone, and Qt ends the program without closing the
    // window or returning to an open dialog: the close's work is done now,
    // unattended as for a signal, and a time whose name prompt is open goes
    // in under the default name.
    void DisplayLost();

    Session& TheSession() { return *session_; }
    Game& TheGame() { return session_->TheGame(); }
    GameRecords& Records() { return session_->Records(); }
    const Bitmap& WindowBitmap() const { return windowBitmap_; }
    // The line under the field that the hint and the offer of a look back
    // are shown in; hidden while it has nothing to say.
    const QLabel* StatusLine() const { return statusLine_; }
    // The look back's lines as last shown.
    const QStringList& LookBackShown() const { return lookBackShown_; }
    const ViewSettings& View() const { return view_; }
    // What screen readers read of the window image; none before the game.
    AccessibleGame* Accessibility() const { return accessibility_.get(); }

    WindowImage* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* Spel1 = nullptr;
    QAction* NieuwF21 = nullptr;
    QAction* PauseItem = nullptr;
    QAction* Vraagtekenaktiveren1 = nullptr;
    QAction* WithoutGuessingItem = nullptr;
    QAction* Bestetijden1 = nullptr;
    QAction* StatisticsItem = nullptr;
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
    // A game began: the line goes.
    void GameEndShown(bool running);
    // The hint, the look back and its offer, in our words.
    void TellHelp(const Message& message);
    void HideStatusLine();
    // The odds over the field just drawn, while they are shown.
    void DrawOdds();
    std::function<void()> Command(QAction* item, void (TForm1::*handler)());
    void FormCreate();
    void FormDestroy();
    // A pause holds the clock's timer within its second; the unpause goes on
    // from there.
    void HoldClockTimer();
    void ResumeClockTimer();
    Canvas ImageCanvas();

    static constexpr int ClockInterval = 1000;  // ms, one second of the clock
    int timerLeft_ = ClockInterval;             // of the second a pause cut off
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
    // The X connection is gone: no event may be handled any more, for the
    // toolkit ends the program at the next look at the connection.
    bool displayLost_ = false;
    bool unattended_ = false;
    // Last, so the game ends before what it draws on.
    std::unique_ptr<Session> session_;
};

}  // namespace zandvonk
