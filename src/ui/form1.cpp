#include "ui/form1.h"

#include <syslog.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "generator/board_ring.h"
#include "generator/reken_thread.h"
#include "generator/slot_check.h"
#include "model/window_layout.h"
#include "qt_text/qt_text_source.h"
#include "render/canvas.h"
#include "render/field_picture.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"
#include "store/file_lock.h"
#include "store/mode_file.h"
#include "store/statistics_file.h"
#include "ui/accessible_game.h"
#include "ui/accessible_names.h"
#include "ui/app_icon.h"
#include "ui/error_text.h"
#include "ui/field_keys.h"
#include "ui/help_form.h"
#include "ui/help_place.h"
#include "ui/info_form.h"
#include "ui/input_gate.h"
#include "ui/key_news.h"
#include "ui/menu_choice.h"
#include "ui/name_prompt.h"
#include "ui/scores_form.h"
#include "ui/screen_centre.h"
#include "ui/window_image.h"

namespace zandvonk {

namespace {

Color ToColor(const QColor& c) {
    return Rgb(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
               static_cast<uint8_t>(c.blue()));
}

}  // namespace

TForm1::TForm1(std::filesystem::path storePath, QWidget* parent)
    : QMainWindow(parent),
      keeper_(storePath, [this] { return WaitForOtherGame(); }),
      modeKeeper_(ModeFileBeside(storePath), [this] { return WaitForOtherGame(); }),
      statistics_(StatisticsFileBeside(storePath),
                  [this] {
                      // From the writing thread: the error is told on the window's.
                      QMetaObject::invokeMethod(
                          this, [this] { ReportStatisticsErrors(); }, Qt::QueuedConnection);
                  }),
      windowBitmap_(ImageWidth, ImageHeight) {
    CreateComponents();
    // The form's creation steps that need no menu come before it: the menu
    // bar's first creation is the longest step of Qt's own here, and without
    // a ready board the generator builds the first one meanwhile, on a core
    // the window's thread leaves idle. Nothing shows before the window does.
    StartBoards();
    CreateMainMenu();
    FormCreate();
    CentreOnScreen(*this);
}

TForm1::~TForm1() {
    FormDestroy();
    delete helpform;  // its destructor clears helpform
    // Image1 shows windowBitmap_, which goes before the child widgets would.
    delete Image1;
    Image1 = nullptr;
}

// The form as designed: fixed client area of 589 x 433 under the menu, no
// maximise button, the button-face colour, the image and the timer.
void TForm1::CreateComponents() {
    setWindowTitle(QStringLiteral("Zandvonk"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);

    Image1 = new WindowImage(this, windowBitmap_);
    Image1->OnMouseDown = [this](MouseButtons b, int X, int Y) { game_->Image1MouseDown(b, X, Y); };
    Image1->OnMouseMove = [this](MouseButtons b, int X, int Y) { game_->Image1MouseMove(b, X, Y); };
    Image1->OnMouseUp = [this](MouseButtons b, int X, int Y) { game_->Image1MouseUp(b, X, Y); };
    // The icon at all its sizes takes longer to draw than anything else the
    // window shows first, and nobody sees it before the window is up.
    Image1->OnFirstPaint = [this] {
        QTimer::singleShot(0, this, [this] { setWindowIcon(AppIcon()); });
    };
    setCentralWidget(Image1);
    // The field holds the keyboard focus, so the keys reach it (keyPressEvent).
    Image1->setFocusPolicy(Qt::StrongFocus);
    Image1->setFocus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Timer1 = new QTimer(this);
    Timer1->setInterval(ClockInterval);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

// A menu command, unless a modal dialog holds the window's input; a screen
// reader can trigger an item even then.
std::function<void()> TForm1::Command(QAction* item, void (TForm1::*handler)()) {
    return [this, item, handler] {
        if (!WindowTakesInput()) {
            // The item has flipped its own mark already.
            if (item->isCheckable()) {
                item->setChecked(!item->isChecked());
            }
            return;
        }
        (this->*handler)();
    };
}

void TForm1::CreateMainMenu() {
    Spel1 = menuBar()->addMenu(tr("&Spel"));
    NieuwF21 = Spel1->addAction(tr("&Nieuw"));
    NieuwF21->setShortcut(QKeySequence(Qt::Key_F2));
    // The help says a new game can be started at any time with F2, so also
    // while the help window has the focus.
    NieuwF21->setShortcutContext(Qt::ApplicationShortcut);
    connect(NieuwF21, &QAction::triggered, this, Command(NieuwF21, &TForm1::NieuwF21Click));
    // A new game chosen with the mouse takes the keyboard's ring away, as the
    // face button's does; by the keys it keeps it.
    menuChoice_ = new MenuChoice(this);
    menuChoice_->Watch(Spel1);
    menuChoice_->Watch(NieuwF21);
    Pauze1 = Spel1->addAction(tr("&Pauze"));
    Pauze1->setCheckable(true);
    Pauze1->setEnabled(false);  // until a game runs
    Pauze1->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(Pauze1, &QAction::triggered, this, Command(Pauze1, &TForm1::Pauze1Click));
    Spel1->addSeparator();
    Vraagtekenaktiveren1 = Spel1->addAction(tr("&Vraagteken aktiveren"));
    Vraagtekenaktiveren1->setCheckable(true);
    Vraagtekenaktiveren1->setChecked(true);
    connect(Vraagtekenaktiveren1, &QAction::triggered, this,
            Command(Vraagtekenaktiveren1, &TForm1::Vraagtekenaktiveren1Click));
    Zondergokken1 = Spel1->addAction(tr("&Zonder gokken"));
    Zondergokken1->setCheckable(true);
    connect(Zondergokken1, &QAction::triggered, this,
            Command(Zondergokken1, &TForm1::Zondergokken1Click));
    Spel1->addSeparator();
    Bestetijden1 = Spel1->addAction(tr("Bes&te tijden..."));
    connect(Bestetijden1, &QAction::triggered, this,
            Command(Bestetijden1, &TForm1::Bestetijden1Click));
    Statistieken1 = Spel1->addAction(tr("&Statistieken..."));
    connect(Statistieken1, &QAction::triggered, this,
            Command(Statistieken1, &TForm1::Statistieken1Click));
    Spel1->addSeparator();
    Afsluiten1 = Spel1->addAction(tr("&Afsluiten"));
    connect(Afsluiten1, &QAction::triggered, this, Command(Afsluiten1, &TForm1::Afsluiten1Click));

    Help1 = menuBar()->addMenu(tr("&Hulp"));
    Helponderwerpen1 = Help1->addAction(tr("Hulp-&onderwerpen"));
    Helponderwerpen1->setShortcut(QKeySequence(Qt::Key_F1));
    connect(Helponderwerpen1, &QAction::triggered, this,
            Command(Helponderwerpen1, &TForm1::Helponderwerpen1Click));
    Help1->addSeparator();
    Info1 = Help1->addAction(tr("&Info"));
    connect(Info1, &QAction::triggered, this, Command(Info1, &TForm1::Info1Click));
}

// The form's creation, steps 1 to 3.
void TForm1::StartBoards() {
    // 1. Random numbers from the clock: one source for the mines, one of its
    // own for the generator, so the two threads share no random state.
    random_ = std::make_unique<SeededRandom>(ClockSeed());
    // 2. Best times and the three board slots, or their defaults (a ready
    // slot that is not the board its seeds make counts as empty); the mode
    // and its best times, or theirs.
    keeper_.Load(Store);
    EmptySlotsNotBuiltFromTheirSeeds(Store.Slots);
    modeKeeper_.Load(Mode);
    statistics_.Load();
    // 3. The generator thread, running at once; the loaded boards count as ready.
    // Its seed is a second clock reading, which a coarse clock can make equal
    // to the first; the fixed pattern ("ZNDV" in ASCII) keeps the two seeds
    // apart, so the boards never draw the mines' own stream.
    ring_ = std::make_unique<BoardRing>(Store.Slots);
    rekenThread_ = StartRekenThread(*ring_, ClockSeed() ^ 0x5A4E4456u);
    game_ = std::make_unique<Game>(*this, *ring_, *random_, Store, Mode.Scores, HighlightRank);
}

// The form's creation, steps 4 to 11, once the menu is there.
void TForm1::FormCreate() {
    // Screen readers read the game through the window image from here on.
    accessibility_ = std::make_unique<AccessibleGame>(*game_, *Image1);
    // 4. Hourglass until the first game is set up.
    SetBusyCursor(true);
    // 5. The field bitmap with its pen, brush and bold number font.
    text_ = std::make_unique<QtTextSource>();
    field_ = std::make_unique<FieldPicture>(text_.get());
    // 6. The question-mark option as the menu shows it; the mode as its file
    // has it, shown by its menu item.
    game_->MutableState().QuestionMarks = Vraagtekenaktiveren1->isChecked();
    Zondergokken1->setChecked(Mode.WithoutGuessing);
    game_->SetPlayMode(Mode.WithoutGuessing ? PlayMode::WithoutGuessing : PlayMode::Normal);
    // 7. The four field borders are the constants FieldBorders.
    // 8. The four faces.
    faceBitmaps_ = MakeFaces();
    // 9. No game yet: a new GameState is over, with no cell and no face
    // button held.
    // 10. The window frame in the button-face colour.
    Canvas image = ImageCanvas();
    DrawFrame(image, ToColor(palette().color(QPalette::Button)));
    // 11. The first game; without a ready board this waits, before the window shows.
    game_->NewGame();
}

// Runs once, on the first close or at the latest on destruction.
void TForm1::FormDestroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // 1. No slot may be half written when the store is saved: the thread is
    // stopped and waited for.
    rekenThread_.reset();
    // The game on screen is left: it counts when it was played.
    game_->LeaveGame();
    // 2. Best times and all three slots, ready or not; the mode and its times.
    // Another game's save may hold them up, but not the end for long.
    closeDeadline_ = std::chrono::steady_clock::now() + CloseWait;
    SaveFiles();
    statistics_.Finish(closeDeadline_);
    ReportStatisticsErrors();
    // 3.-4. BoardBitmap and the faces go with the window.
    SetBusyCursor(false);
}

void TForm1::DisplayLost() {
    displayLost_ = true;
    SetUnattended(true);
    FormDestroy();
    // Saved at once, as at the prompt's answer; the list no longer opens.
    game_->EnterTimeWithoutAnswer();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormDestroy();
    if (helpform != nullptr) {
        helpform->close();
    }
    event->accept();
}

Canvas TForm1::ImageCanvas() {
    return Canvas(windowBitmap_, text_.get());
}

void TForm1::NieuwF21Click() {
    if (menuChoice_->TakeByMouse()) {
        game_->HideFocusRing();
    }
    game_->NewGame();
}

void TForm1::Vraagtekenaktiveren1Click() {
    // 1. The opposite of what the option was (the item has already flipped
    // its own mark, so read the option, not the mark).
    const bool on = !game_->State().QuestionMarks;
    // 2. Switching off clears the marks and redraws when any was cleared.
    game_->SetQuestionMarks(on);
    // 3. The check mark follows the option.
    Vraagtekenaktiveren1->setChecked(on);
}

void TForm1::Zondergokken1Click() {
    // The opposite of what the mode was, as with the question marks.
    Mode.WithoutGuessing = !Mode.WithoutGuessing;
    Zondergokken1->setChecked(Mode.WithoutGuessing);
    game_->SetPlayMode(Mode.WithoutGuessing ? PlayMode::WithoutGuessing : PlayMode::Normal);
    // The game on screen had its mines placed under the other rule.
    if (menuChoice_->TakeByMouse()) {
        game_->HideFocusRing();
    }
    game_->NewGame();
}

void TForm1::Bestetijden1Click() {
    HighlightRank = 0;
    ShowBestTimes(game_->Mode());
}

void TForm1::Afsluiten1Click() {
    close();
}

void TForm1::Helponderwerpen1Click() {
    if (helpform == nullptr) {
        // A window of its own, not one kept above the game; it goes when the
        // game closes (closeEvent, destructor).
        helpform = new Thelpform(nullptr, accessibility_->KeysInUse());
        helpform->setWindowIcon(windowIcon());
        PlaceHelpWindow(*helpform);
    }
    helpform->show();
    helpform->raise();
    helpform->activateWindow();
}

// Beside the game when the screen has room for it, else where it was designed.
void TForm1::PlaceHelpWindow(QWidget& help) const {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    // The help window has no frame until it is shown; it gets the same one
    // as this window.
    const QSize frame = frameGeometry().size() - geometry().size();
    help.move(HelpWindowPlace(frameGeometry(), help.size() + frame, screen->availableGeometry(),
                              screen->geometry().topLeft() + HelpDesignedPosition));
}

void TForm1::Info1Click() {
    TInfoForm form(this);
    form.exec();
}

void TForm1::Timer1Timer() {
    // After a pause the timer ran out the rest of its second; whole seconds
    // again from this tick on.
    if (Timer1->interval() != ClockInterval) {
        Timer1->setInterval(ClockInterval);
    }
    if (game_) {
        game_->Timer1Timer();
    }
}

void TForm1::ShowFace(Face face) {
    Canvas image = ImageCanvas();
    zandvonk::ShowFace(image, *faceBitmaps_, face);
    Image1->update();
    accessibility_->FaceShown(face);
}

void TForm1::RaiseFaceButton() {
    Canvas image = ImageCanvas();
    zandvonk::RaiseFaceButton(image, *faceBitmaps_);
    Image1->update();
    accessibility_->FaceShown(Face::Normal);
}

void TForm1::PressFaceButton() {
    Canvas image = ImageCanvas();
    zandvonk::PressFaceButton(image, *faceBitmaps_);
    Image1->update();
    accessibility_->FaceShown(Face::Normal, true);
}

void TForm1::DrawCounter(Counter which, int value) {
    Canvas image = ImageCanvas();
    zandvonk::DrawCounter(image, which, value);
    Image1->update();
    accessibility_->CounterDrawn(which, value);
}

void TForm1::ComputeLabelPoints() {
    field_->ComputeLabelPoints(game_->State().GameBoard);
    accessibility_->NewGameShown(field_->LabelPoints, game_->Mode() == PlayMode::WithoutGuessing);
}

void TForm1::ClearBoardBitmap() {
    field_->ClearBoardBitmap();
}

void TForm1::DrawBorders() {
    field_->DrawBorders();
}

void TForm1::DrawBoard(int pressedCell) {
    field_->DrawBoard(game_->State(), pressedCell, windowBitmap_);
    focusOverlay_.FieldShown(*field_, game_->State().GameBoard, windowBitmap_);
    if (game_->Paused()) {
        // The change is kept for the unpause; the field stays hidden.
        ShowPause(true);
    }
    Image1->update();
    accessibility_->BoardDrawn();
}

// Only the two rings' boxes change, and only they are painted again, each
// with a pixel to spare for the resampling at fractional scale factors.
void TForm1::FocusChanged(int32_t cell, bool ringShown) {
    const RingBoxes changed =
        focusOverlay_.Move(*field_, game_->State().GameBoard, cell, ringShown, windowBitmap_);
    if (game_->Paused()) {
        // The ring is kept for the unpause; the field stays hidden.
        ShowPause(true);
    } else {
        QRegion parts;
        for (const PixelBox& box : {changed.Removed, changed.Drawn}) {
            if (!box.Empty()) {
                parts += QRect(box.Left - 1, box.Top - 1, box.Right - box.Left + 2,
                               box.Bottom - box.Top + 2);
            }
        }
        if (!parts.isEmpty()) {
            Image1->update(parts);
        }
    }
    accessibility_->FocusMoved(cell, ringShown);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const std::optional<FieldKey> key = FieldKeyOf(*event);
    if (!key || !game_) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    const FieldBefore before = FieldBefore::Of(*accessibility_);
    // The hidden field of a pause takes no key; the counters may still be
    // asked for, and every other key hears why it did nothing.
    if (game_->Paused()) {
        const bool told = *key == FieldKey::MinesLeft || *key == FieldKey::Time;
        accessibility_->Announce(told ? KeyNews(*key, before, *accessibility_)
                                      : AccessibleNames::Paused());
        return;
    }
    PressFieldKey(*game_, *key, field_->LabelPoints);
    // Home answers where it leads even when the focus is there already, for
    // the screen readers that read a focus told again.
    if (*key == FieldKey::Home && game_->FocusCell() == before.Focus) {
        accessibility_->TellFocus();
    }
    // Every key is answered, so that a screen reader never meets silence
    // and no move can be taken for lag.
    accessibility_->Announce(KeyNews(*key, before, *accessibility_));
}

// Nested calls (the start-up's hourglass around the first new game) keep one
// override cursor, so the normal cursor comes back when the game is set up.
void TForm1::SetBusyCursor(bool busy) {
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TForm1::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

bool TForm1::WaitForOtherGame() {
    if (!displayLost_ && lockPacer_.Due()) {
        // Painting and the clock go on; the player's input waits until the
        // save is made, which it could otherwise start again halfway. This
        // game's own statistics write may hold the lock at the close.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return !destroyed_ || std::chrono::steady_clock::now() < closeDeadline_;
}

// Once the window has closed (the program told to end while a game was
// being won) no dialog opens any more: the prompt gives the default name.
std::optional<std::string> TForm1::AskName(const std::string& prompt) {
    if (destroyed_) {
        return std::nullopt;
    }
    const std::optional<QString> name =
        AskNameDialog(this, TranslatedNamePrompt(QString::fromStdString(prompt)));
    if (!name) {
        return std::nullopt;
    }
    return name->toStdString();
}

void TForm1::BestTimesChanged(PlayMode mode) {
    highlightList_ = mode;
    if (mode == PlayMode::WithoutGuessing) {
        SaveModeFile();
    } else {
        SaveStoreFile();
    }
}

void TForm1::ShowBestTimes(PlayMode mode) {
    if (destroyed_) {
        return;
    }
    TScoresForm form(ScoresOf(mode), HighlightRank, this);
    if (mode == PlayMode::WithoutGuessing) {
        form.setWindowTitle(TScoresForm::tr("Beste tijden (zonder gokken)"));
    }
    // Saved as a new entry is; the reset has cleared the highlight,
    // whichever list it was in.
    form.OnReset = [this, mode] { BestTimesChanged(mode); };
    form.exec();
}

ScoreList& TForm1::ScoresOf(PlayMode mode) {
    return mode == PlayMode::WithoutGuessing ? Mode.Scores : Store.Scores;
}

int32_t& TForm1::HighlightFor(PlayMode mode) {
    if (mode == highlightList_) {
        return HighlightRank;
    }
    otherHighlight_ = 0;
    return otherHighlight_;
}

void TForm1::SaveStoreFile() {
    std::unique_ptr<SlotArray> running;
    if (rekenThread_) {
        running = std::make_unique<SlotArray>();
        ring_->CopyFullSlots(*running);
    }
    const SlotArray& boards = running ? *running : Store.Slots;
    if (const std::optional<std::string> error =
            ErrorToTell(keeper_.Save(Store.Scores, boards, HighlightFor(PlayMode::Normal)))) {
        ReportError(*error, keeper_.Path());
    }
}

void TForm1::SaveModeFile() {
    if (const std::optional<std::string> error =
            ErrorToTell(modeKeeper_.Save(Mode, HighlightFor(PlayMode::WithoutGuessing)))) {
        ReportError(*error, modeKeeper_.Path());
    }
}

void TForm1::ReportError(const std::string& text, const std::filesystem::path& file) {
    const QString shown = TranslatedErrorText(text);
    // A close that gave up waiting for another game has kept the player
    // waiting already; a box would keep them longer.
    const bool gaveUpAtTheClose = destroyed_ && text == LockBusyText();
    if (!unattended_ && !gaveUpAtTheClose) {
        QMessageBox::critical(this, QStringLiteral("Zandvonk"), shown);
        return;
    }
    const std::string line =
        "zandvonk: " + (file.empty() ? "" : file.string() + ": ") + shown.toStdString();
    std::fprintf(stderr, "%s\n", line.c_str());
    ::syslog(LOG_ERR, "%s", line.c_str());
}

void TForm1::ReportStatisticsErrors() {
    for (const std::string& error : statistics_.TakeErrors()) {
        ReportError(error, statistics_.Path());
    }
}

void TForm1::SaveFiles() {
    SaveStoreFile();
    SaveModeFile();
}

}  // namespace zandvonk
