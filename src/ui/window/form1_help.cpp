// The main window's side of the help for a player who wants to get better
// (the hint, the odds, the look back), the same board once more, and the
// window's size. The game gives the help as values; the words are ours.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

#include "game/game.h"
#include "model/window_layout.h"
#include "render/field_picture.h"
#include "ui/accessibility/accessible_game.h"
#include "ui/accessibility/help_words.h"
#include "ui/widgets/input_gate.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"
#include "ui/window/menu_choice.h"
#include "ui/window/message_text.h"

namespace zandvonk {

namespace {

QString SizeText(int percent) {
    return percent == ViewSettings::FitScreen ? TForm1::tr("&Passend op het scherm")
                                              : TForm1::tr("%1 %").arg(percent);
}

}  // namespace

// Into the menus the design has: the same board under the pause, the hint
// and the look back above the best times, and a menu of its own for the
// view before the help.
void TForm1::CreateHelpItems() {
    const QList<QAction*> items = Spel1->actions();
    QAction* afterPause = items.at(items.indexOf(PauseItem) + 1);
    Zelfdeveld1 = new QAction(tr("Zelfde veld &opnieuw"), this);
    Spel1->insertAction(afterPause, Zelfdeveld1);
    connect(Zelfdeveld1, &QAction::triggered, this, Command(Zelfdeveld1, &TForm1::SameBoardClick));
    menuChoice_->Watch(Zelfdeveld1);

    Hint1 = new QAction(tr("&Hint"), this);
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    connect(Hint1, &QAction::triggered, this, Command(Hint1, &TForm1::HintClick));
    Terugblik1 = new QAction(tr("Terug&blik..."), this);
    connect(Terugblik1, &QAction::triggered, this, Command(Terugblik1, &TForm1::LookBackClick));
    Spel1->insertAction(Bestetijden1, Hint1);
    Spel1->insertAction(Bestetijden1, Terugblik1);
    Spel1->insertSeparator(Bestetijden1);

    Beeld1 = new QMenu(tr("&Beeld"), this);
    menuBar()->insertMenu(Help1->menuAction(), Beeld1);
    Kansentonen1 = Beeld1->addAction(tr("&Kansen tonen"));
    Kansentonen1->setCheckable(true);
    Kansentonen1->setShortcut(QKeySequence(Qt::Key_K));
    connect(Kansentonen1, &QAction::triggered, this, Command(Kansentonen1, &TForm1::OddsClick));
    Grootte1 = Beeld1->addMenu(tr("&Grootte"));
    sizeItems_ = new QActionGroup(this);
    for (const int percent : OfferedSizes) {
        QAction* item = Grootte1->addAction(SizeText(percent));
        item->setCheckable(true);
        item->setData(percent);
        sizeItems_->addAction(item);
        connect(item, &QAction::triggered, this, [this, percent] {
            if (!WindowTakesInput()) {
                ApplySize();  // back to the size's own mark
                return;
            }
            SizeClick(percent);
        });
    }

    // The line under the field, outside the window's designed picture; a
    // status bar that is hidden takes no room.
    statusLine_ = new QLabel(this);
    statusLine_->setWordWrap(true);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    statusBar()->hide();
}

void TForm1::HintClick() {
    session_->ShowHint();
}

void TForm1::LookBackClick() {
    session_->ShowLookBack();
}

void TForm1::SameBoardClick() {
    session_->SameBoardAgain(menuChoice_->TakeByMouse());
}

void TForm1::OddsClick() {
    // The item has flipped its own mark already; the game decides.
    const bool shown = !TheGame().OddsShown();
    session_->SetOddsShown(shown);
    Kansentonen1->setChecked(shown);
    view_.OddsShown = shown;
    SaveViewSettings(*settings_, view_);
    DrawBoard(0);
}

void TForm1::TellHelp(const Message& message) {
    switch (message.Kind) {
        case MessageKind::Hint: {
            const QString line = MessageText(message);
            ShowStatusLine(line);
            hintMoves_.reset();
            if (message.Hint.What == Hint::Kind::Safe || message.Hint.What == Hint::Kind::Guess) {
                hintMoves_ = TheGame().Moves().size();
            }
            // After the focus event of the cell it points at, which a screen
            // reader speaks first.
            accessibility_->Announce(line);
            break;
        }
        case MessageKind::LookBack: {
            lookBackShown_ = HelpWords::LookBackLines(message.Review);
            auto* box = new QMessageBox(QMessageBox::Information, tr("Terugblik"),
                                        MessageText(message), QMessageBox::Close, this);
            box->button(QMessageBox::Close)->setText(tr("Sluiten"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            break;
        }
        case MessageKind::LookBackOffered:
            hintMoves_.reset();
            ShowStatusLine(MessageText(message));
            break;
        case MessageKind::SaveFailed:
            break;
    }
}

void TForm1::SizeClick(int percent) {
    view_.SizePercent = percent;
    SaveViewSettings(*settings_, view_);
    ApplySize();
}

void TForm1::ApplySize() {
    for (QAction* item : sizeItems_->actions()) {
        item->setChecked(item->data().toInt() == view_.SizePercent);
    }
    const double zoom =
        view_.SizePercent == ViewSettings::FitScreen ? FittingZoom() : view_.SizePercent / 100.0;
    Image1->SetZoom(zoom);
    statusLine_->setMaximumWidth(Image1->width());
    adjustSize();
}

// The largest size in whole per cent at which the window, its menu and a
// line under the field fit the screen's free area; never below the design.
double TForm1::FittingZoom() const {
    const QScreen* shown = screen();
    if (shown == nullptr) {
        return 1;
    }
    const QSize room = shown->availableGeometry().size() - (frameGeometry().size() - size());
    const QSize around = size() - Image1->size();
    const int line = statusBar()->isVisible() ? 0 : statusBar()->sizeHint().height();
    const double across = static_cast<double>(room.width() - around.width()) / ImageWidth;
    const double down = static_cast<double>(room.height() - around.height() - line) / ImageHeight;
    return std::max(1.0, std::floor(std::min(across, down) * 100) / 100);
}

void TForm1::ShowStatusLine(const QString& text) {
    statusLine_->setText(text);
    statusBar()->show();
}

void TForm1::HideStatusLine() {
    hintMoves_.reset();
    if (statusBar()->isVisible()) {
        statusBar()->hide();
        adjustSize();
    }
}

void TForm1::GameEndShown(bool running) {
    if (running) {
        HideStatusLine();
    }
}

void TForm1::DrawOdds() {
    // A move makes the hint on the line old news.
    if (hintMoves_ && *hintMoves_ != TheGame().Moves().size()) {
        HideStatusLine();
    }
    if (!TheGame().OddsShown() || TheGame().State().GameOver) {
        return;
    }
    if (oddsBoardStale_) {
        oddsView_.NewBoard(TheGame().State().GameBoard, *field_);
        oddsBoardStale_ = false;
    }
    oddsView_.Draw(*field_, TheGame().State(), TheGame().Odds(), windowBitmap_);
}

}  // namespace zandvonk
