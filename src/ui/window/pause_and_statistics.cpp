// The main window's side of the pause and the statistics.
#include <QAction>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "qt_text/qt_text_source.h"
#include "render/field_picture.h"
#include "render/pause_picture.h"
#include "ui/accessibility/accessible_game.h"
#include "ui/dialogs/statistics_form.h"
#include "ui/widgets/window_image.h"
#include "ui/window/form1.h"

namespace zandvonk {

void TForm1::SwitchPause() {
    // The item has flipped its own mark already; the game decides.
    session_->SwitchPause();
    PauseItem->setChecked(TheGame().Paused());
}

void TForm1::ShowPause(bool paused) {
    PauseItem->setChecked(paused);
    if (paused) {
        HoldClockTimer();
        DrawPausePicture(windowBitmap_, text_.get(), tr("Pauze").toStdString());
    } else {
        // The board bitmap kept the game's picture under the pause, and the
        // keyboard's ring goes back over it.
        field_->ShowBoard(windowBitmap_);
        focusOverlay_.FieldShown(*field_, TheGame().State().GameBoard, windowBitmap_);
        ResumeClockTimer();
    }
    Image1->update();
    accessibility_->PauseShown(paused);
}

// The timer stops with the part of its second still to run, and goes on with
// just that part: the seconds then count only the time the game was shown,
// however the pauses fall between the ticks. (A redraw while paused finds it
// stopped already and keeps what was left.)
void TForm1::HoldClockTimer() {
    if (Timer1->isActive()) {
        timerLeft_ = Timer1->remainingTime();
        Timer1->stop();
    }
}

void TForm1::ResumeClockTimer() {
    if (!Timer1->isActive()) {
        Timer1->start(std::clamp(timerLeft_, 0, ClockInterval));
    }
}

void TForm1::GameRunningChanged(bool running) {
    PauseItem->setEnabled(running);
    if (!running) {
        PauseItem->setChecked(false);
    }
    GameEndShown(running);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized() && session_) {
        session_->Minimised();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::ShowStatistics() {
    if (session_->Closed()) {
        return;
    }
    StatisticsDialog form(session_->FreshStatistics(), this);
    form.OnReset = [this] { session_->ResetStatistics(); };
    form.exec();
}

}  // namespace zandvonk
