#include "ui/window/form1.h"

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
#include <QTimer>
#include <cstdio>

#include "model/window_layout.h"
#include "qt_text/qt_text_source.h"
#include "render/canvas.h"
#include "render/field_picture.h"
#include "render/seven_segment.h"
#include "render/window_frame.h"
#include "ui/accessibility/accessible_game.h"
#include "ui/accessibility/field_keys.h"
#include "ui/accessibility/key_news.h"
#include "ui/dialogs/info_form.h"
#include "ui/dialogs/name_prompt.h"
#include "ui/dialogs/scores_form.h"
#include "ui/help/help_window.h"
#include "ui/widgets/input_gate.h"
#include "ui/widgets/screen_centre.h"
#include "ui/widgets/window_image.h"
#include "ui/window/app_icon_image.h"
#include "ui/window/menu_choice.h"
#include "ui/window/message_text.h"

namespace zandvonk {

namespace {

Color ToColor(const QColor& c) {
    return Rgb(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
               static_cast<uint8_t>(c.blue()));
}

}  // namespace

TForm1::TForm1(std::filesystem::path storePath, QWidget* parent)
    : QMainWindow(parent), windowBitmap_(ImageWidth, ImageHeight) {
    CreateComponents();
    // The form's creation steps 1 to 3, the session's, need no menu and come
    // before it: the menu bar's first creation is the longest step of Qt's
    // own here, and without a ready board the generator builds the first one
    // meanwhile, on a core the window's thread leaves idle. Nothing shows
    // before the window does.
    session_ = std::make_unique<Session>(*this, std::move(storePath));
    CreateMainMenu();
    FormCreate();
    CentreOnScreen(*this);
}

TForm1::~TForm1() {
    FormDestroy();
    // Screen readers find no game in the image as it goes.
    accessibility_.reset();
    DeleteHelpWindow();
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
    Image1->OnMouseDown = [this](MouseButtons b, int X, int Y) {
        TheGame().Image1MouseDown(b, X, Y);
    };
    Image1->OnMouseMove = [this](MouseButtons b, int X, int Y) {
        TheGame().Image1MouseMove(b, X, Y);
    };
    Image1->OnMouseUp = [this](MouseButtons b, int X, int Y) { TheGame().Image1MouseUp(b, X, Y); };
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
    PauseItem = Spel1->addAction(tr("&Pauze"));
    PauseItem->setCheckable(true);
    PauseItem->setEnabled(false);  // until a game runs
    PauseItem->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    connect(PauseItem, &QAction::triggered, this, Command(PauseItem, &TForm1::SwitchPause));
    Spel1->addSeparator();
    Vraagtekenaktiveren1 = Spel1->addAction(tr("&Vraagteken aktiveren"));
    Vraagtekenaktiveren1->setCheckable(true);
    Vraagtekenaktiveren1->setChecked(true);
    connect(Vraagtekenaktiveren1, &QAction::triggered, this,
            Command(Vraagtekenaktiveren1, &TForm1::Vraagtekenaktiveren1Click));
    WithoutGuessingItem = Spel1->addAction(tr("&Zonder gokken"));
    WithoutGuessingItem->setCheckable(true);
    connect(WithoutGuessingItem, &QAction::triggered, this,
            Command(WithoutGuessingItem, &TForm1::SwitchWithoutGuessing));
    Spel1->addSeparator();
    Bestetijden1 = Spel1->addAction(tr("Bes&te tijden..."));
    connect(Bestetijden1, &QAction::triggered, this,
            Command(Bestetijden1, &TForm1::Bestetijden1Click));
    StatisticsItem = Spel1->addAction(tr("&Statistieken..."));
    connect(StatisticsItem, &QAction::triggered, this,
            Command(StatisticsItem, &TForm1::ShowStatistics));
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
    CreateHelpItems();
}

// The form's creation, steps 4 to 11, once the menu is there.
void TForm1::FormCreate() {
    // 4. Hourglass until the first game is set up.
    SetBusyCursor(true);
    // 5. The field bitmap with its pen, brush and bold number font.
    text_ = std::make_unique<QtTextSource>();
    field_ = std::make_unique<FieldPicture>(text_.get());
    // Screen readers read the game through the window image from here on.
    accessibility_ = std::make_unique<AccessibleGame>(TheGame(), *Image1, field_->LabelPoints);
    // 6. The mode as its file has it, shown by its menu item.
    WithoutGuessingItem->setChecked(session_->WithoutGuessing());
    // 7. The four field borders are the constants FieldBorders.
    // 8. The four faces.
    faceBitmaps_ = MakeFaces();
    // 9. No game yet: a new GameState is over, with no cell and no face
    // button held.
    // The player's own view: the odds and the size as last chosen.
    settings_ = UserSettings();
    view_ = LoadViewSettings(*settings_);
    Kansentonen1->setChecked(view_.OddsShown);
    session_->SetOddsShown(view_.OddsShown);
    ApplySize();
    // 10. The window frame in the button-face colour.
    Canvas image = ImageCanvas();
    DrawFrame(image, ToColor(palette().color(QPalette::Button)));
    // 6. and 11. The question-mark option as the menu shows it, and the
    // first game; without a ready board this waits, before the window shows.
    session_->Start(Vraagtekenaktiveren1->isChecked());
}

// Runs once, on the first close or at the latest on destruction: steps 1
// and 2 are the session's close; 3.-4. BoardBitmap and the faces go with the
// window.
void TForm1::FormDestroy() {
    session_->Close();
}

void TForm1::DisplayLost() {
    displayLost_ = true;
    SetUnattended(true);
    session_->CloseWithoutAnswer();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormDestroy();
    CloseHelpWindow();
    event->accept();
}

Canvas TForm1::ImageCanvas() {
    return Canvas(windowBitmap_, text_.get());
}

void TForm1::NieuwF21Click() {
    if (menuChoice_->TakeByMouse()) {
        TheGame().HideFocusRing();
    }
    session_->NewGame();
}

void TForm1::Vraagtekenaktiveren1Click() {
    // 1. The opposite of what the option was (the item has already flipped
    // its own mark, so read the option, not the mark).
    const bool on = !session_->QuestionMarks();
    // 2. Switching off clears the marks and redraws when any was cleared.
    session_->SetQuestionMarks(on);
    // 3. The check mark follows the option.
    Vraagtekenaktiveren1->setChecked(on);
}

void TForm1::SwitchWithoutGuessing() {
    // The opposite of what the mode was, as with the question marks.
    const bool on = !session_->WithoutGuessing();
    WithoutGuessingItem->setChecked(on);
    session_->SetWithoutGuessing(on, menuChoice_->TakeByMouse());
}

void TForm1::Bestetijden1Click() {
    session_->ShowBestTimes();
}

void TForm1::Afsluiten1Click() {
    close();
}

void TForm1::Helponderwerpen1Click() {
    ShowHelpWindow(*this, accessibility_->KeysInUse());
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
    if (session_) {
        session_->Tick();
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
    field_->ComputeLabelPoints(TheGame().State().GameBoard);
    oddsBoardStale_ = true;
    accessibility_->NewGameShown(TheGame().Mode() == PlayMode::WithoutGuessing);
}

void TForm1::ClearBoardBitmap() {
    field_->ClearBoardBitmap();
}

void TForm1::DrawBorders() {
    field_->DrawBorders();
}

void TForm1::DrawBoard(int pressedCell) {
    field_->DrawBoard(TheGame().State(), pressedCell, windowBitmap_);
    DrawOdds();
    focusOverlay_.FieldShown(*field_, TheGame().State().GameBoard, windowBitmap_);
    if (TheGame().Paused()) {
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
        focusOverlay_.Move(*field_, TheGame().State().GameBoard, cell, ringShown, windowBitmap_);
    if (TheGame().Paused()) {
        // The ring is kept for the unpause; the field stays hidden.
        ShowPause(true);
    } else {
        for (const PixelBox& box : {changed.Removed, changed.Drawn}) {
            if (!box.Empty()) {
                Image1->UpdateImagePart(QRect(box.Left - 1, box.Top - 1, box.Right - box.Left + 2,
                                              box.Bottom - box.Top + 2));
            }
        }
    }
    accessibility_->FocusMoved(cell, ringShown);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const std::optional<FieldKey> key = FieldKeyOf(*event);
    if (!key || !session_) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    PlayFieldKey(TheGame(), *accessibility_, *key, field_->LabelPoints);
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

void TForm1::KeepShowingWhileWaiting() {
    if (!displayLost_) {
        // Painting and the clock go on; the player's input waits until the
        // save is made. This game's own statistics write may hold the lock
        // at the close.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TForm1::Post(std::function<void()> task) {
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

std::optional<std::string> TForm1::AskName(const NamePrompt& prompt) {
    const std::optional<QString> name = AskNameDialog(this, NamePromptText(prompt.Rank));
    if (!name) {
        return std::nullopt;
    }
    return name->toStdString();
}

void TForm1::ShowBestTimes(PlayMode mode) {
    TScoresForm form(session_->ScoresOf(mode), Records().HighlightRank, this);
    if (mode == PlayMode::WithoutGuessing) {
        form.setWindowTitle(TScoresForm::tr("Beste tijden (zonder gokken)"));
    }
    // Saved as a new entry is; the reset has cleared the highlight,
    // whichever list it was in.
    form.OnReset = [this, mode] { session_->BestTimesReset(mode); };
    form.exec();
}

void TForm1::Tell(const Message& message) {
    if (message.Kind != MessageKind::SaveFailed) {
        TellHelp(message);
        return;
    }
    ReportError(MessageText(message), message.File, message.WorthABox);
}

void TForm1::ReportError(const QString& text, const std::filesystem::path& file, bool worthABox) {
    if (!unattended_ && worthABox) {
        QMessageBox::critical(this, QStringLiteral("Zandvonk"), text);
        return;
    }
    const std::string line =
        "zandvonk: " + (file.empty() ? "" : file.string() + ": ") + text.toStdString();
    std::fprintf(stderr, "%s\n", line.c_str());
    ::syslog(LOG_ERR, "%s", line.c_str());
}

}  // namespace zandvonk
