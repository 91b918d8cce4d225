#include "ui/accessibility/accessible_game.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMetaObject>
#include <QtGlobal>
#include <algorithm>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include "render/focus_overlay.h"
#include "render/focus_ring.h"
#include "solver/cell_set.h"
#include "ui/accessibility/accessible_field.h"
#include "ui/accessibility/accessible_install.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/widgets/input_gate.h"
#include "ui/widgets/window_image.h"

namespace zandvonk {

namespace {

// The clock ticks every second; a screen reader hears it every tenth.
constexpr int ClockEventSeconds = 10;

// When the image gets the keyboard, the toolkit tells the image; a screen
// reader should hear the cell the keys act on, so that is told just after.
class FocusForwarder : public QObject {
public:
    FocusForwarder(AccessibleGame& game, QWidget& image) : QObject(&image), game_(game) {
        image.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // A menu's popup handing the keyboard back is no news of the field.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            QMetaObject::invokeMethod(
                this, [this] { game_.TellFocus(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    AccessibleGame& game_;
};

}  // namespace

AccessibleGame::AccessibleGame(Game& game, WindowImage& image, const CellArray<TFieldPoint>& labels)
    : game_(game), image_(image), labels_(labels) {
    image.SetAccessibility(this);
    InstallAccessibleFactory();
    new FocusForwarder(*this, image);
    for (int32_t cell = 1; cell <= CellCount; ++cell) {
        shown_[cell] = LookOf(cell);
    }
}

AccessibleGame::~AccessibleGame() {
    image_.SetAccessibility(nullptr);
}

int AccessibleGame::CounterValue(Counter which) const {
    return which == Counter::Mines ? mines_ : clock_;
}

// The focus ring's box of the cell, on the window image, with the outline's
// pixels at the field's edge.
QRect AccessibleGame::CellBox(int32_t cell) const {
    const PixelBox box = WindowBoxOf(CellOutlineBox(State().GameBoard, cell));
    if (box.Empty()) {
        return QRect();
    }
    return QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

int32_t AccessibleGame::CellAt(QPoint pixel) const {
    if (!InFieldArea(pixel.x(), pixel.y())) {
        return 0;
    }
    return game_.CellAt(pixel.x(), pixel.y());
}

int32_t AccessibleGame::FocusCell() const {
    return game_.FocusCell();
}

// Later, on the window's own time: the move may open the name prompt, or
// search for a new game while events go on. A modal dialog open by then
// holds it back, as it does the mouse and the keys.
void AccessibleGame::Later(std::function<void()> move) {
    QMetaObject::invokeMethod(
        &image_,
        [move = std::move(move)] {
            if (WindowTakesInput()) {
                move();
            }
        },
        Qt::QueuedConnection);
}

void AccessibleGame::Later(void (Game::*move)(int32_t), int32_t cell) {
    Later([this, move, cell] { (game_.*move)(cell); });
}

void AccessibleGame::Open(int32_t cell) {
    Later(&Game::OpenByKey, cell);
}

void AccessibleGame::Mark(int32_t cell) {
    Later(&Game::MarkByKey, cell);
}

// Space on an opened cell opens around it.
void AccessibleGame::OpenAround(int32_t cell) {
    Later(&Game::OpenByKey, cell);
}

void AccessibleGame::NewGame() {
    Later([this] { game_.NewGame(); });
}

void AccessibleGame::TellFocus() {
    WindowImageAccessible* image = Interface();
    if (image != nullptr && IsCell(focus_)) {
        Send(image->Cell(focus_), QAccessible::Focus);
    }
}

bool AccessibleGame::KeysInUse() const {
    return keysUsed_ || QAccessible::isActive();
}

void AccessibleGame::FocusMoved(int32_t cell, bool ringShown) {
    keysUsed_ = keysUsed_ || ringShown;
    if (cell == focus_) {
        return;
    }
    focus_ = cell;
    WindowImageAccessible* image = Interface();
    if (image != nullptr && IsCell(cell)) {
        Send(image->Cell(cell), QAccessible::Focus);
    }
}

void AccessibleGame::FaceShown(Face face, bool down) {
    WindowImageAccessible* image = Interface();
    if (down != faceDown_) {
        faceDown_ = down;
        if (image != nullptr) {
            QAccessible::State pressed;
            pressed.pressed = true;
            QAccessibleStateChangeEvent event(image->Part(ImagePart::FaceButton), pressed);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (face == face_) {
        return;
    }
    face_ = face;
    // The end is told at once, before anything the win opens (the name
    // prompt) has a word; a loss once its mines are drawn.
    if (face == Face::Won && end_ == Face::Normal) {
        TellEnd(Face::Won);
    } else if (face == Face::Lost && end_ == Face::Normal) {
        lostUntold_ = true;
    }
    // Told once the window is back to its events: a key's press and release
    // come in one go, and the face they flash is no news.
    if (!faceTold_) {
        return;
    }
    faceTold_ = false;
    QMetaObject::invokeMethod(
        &image_, [this] { TellFace(); }, Qt::QueuedConnection);
}

void AccessibleGame::TellEnd(Face end) {
    end_ = end;
    lostUntold_ = false;
    // The clock stopped between two of its told seconds.
    TellClock();
    QList<int32_t> exploded;
    for (int32_t cell = 1; cell <= CellCount; ++cell) {
        if (game_.State().CellState[cell] == TCellState::csExploded) {
            exploded << cell;
        }
    }
    Announce(AccessibleNames::GameEnd(end, clock_, exploded));
    // The toolkit's alert too, for the platforms that pass it on; the
    // AT-SPI bus drops it.
    if (Interface() != nullptr) {
        QAccessibleEvent alert(image_.window(), QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void AccessibleGame::TellFace() {
    faceTold_ = true;
    if (face_ == toldFace_) {
        return;
    }
    toldFace_ = face_;
    if (WindowImageAccessible* image = Interface()) {
        Send(image->Part(ImagePart::FaceButton), QAccessible::DescriptionChanged);
    }
}

void AccessibleGame::Announce(const QString& news) {
    if (news.isEmpty()) {
        return;
    }
    news_ = news;
    WindowImageAccessible* image = Interface();
    if (image == nullptr) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The toolkit's own announcement, which the bus passes on as such.
    QAccessibleAnnouncementEvent event(image->News(), news);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    // Before it, the bus has no announcement, and Qt's name changes carry
    // the object where a screen reader reads the name (Orca drops them):
    // the notification showing itself anew is what gets read.
    Send(image->News(), QAccessible::ObjectShow);
#endif
}

void AccessibleGame::NewGameShown(bool withoutGuessing) {
    end_ = Face::Normal;
    lostUntold_ = false;
    // After the focus event of the new game's first cell, which a screen
    // reader speaks first; the cell is said again, since the focus may have
    // stayed on the same number.
    QMetaObject::invokeMethod(
        &image_,
        [this, withoutGuessing] {
            const int32_t cell = FocusCell();
            Announce(AccessibleNames::Joined({AccessibleNames::NewGame(withoutGuessing),
                                              cell > 0 ? CellName(cell) : QString()}));
        },
        Qt::QueuedConnection);
}

void AccessibleGame::TellClock() {
    if (clock_ == toldClock_) {
        return;
    }
    WindowImageAccessible* image = Interface();
    if (image == nullptr) {
        return;
    }
    toldClock_ = clock_;
    Send(image->Part(ImagePart::Clock), QAccessible::NameChanged);
}

void AccessibleGame::CounterDrawn(Counter which, int value) {
    int& shown = which == Counter::Mines ? mines_ : clock_;
    if (value == shown) {
        return;
    }
    shown = value;
    // While the clock runs, only every tenth second is told.
    const GameState& s = State();
    if (which == Counter::Clock && s.ClockRunning && !s.GameOver &&
        value % ClockEventSeconds != 0) {
        return;
    }
    if (which == Counter::Clock) {
        TellClock();
    } else if (WindowImageAccessible* image = Interface()) {
        Send(image->Part(ImagePart::MineCounter), QAccessible::NameChanged);
    }
}

QString AccessibleGame::CellName(int32_t cell) const {
    return AccessibleNames::CellName(State(), cell, LookOf(cell).Percent);
}

AccessibleGame::CellLook AccessibleGame::LookOf(int32_t cell) const {
    const GameState& s = State();
    CellLook look;
    look.State = s.CellState[cell];
    look.Mines = look.State == TCellState::csOpened ? CountMinedNeighbours(s, cell) : 0;
    for (int32_t j = 1; j <= CellCount; ++j) {
        if (j != cell && IsNeighbour(s, cell, j)) {
            look.Neighbours |= CellBit(j);
        }
    }
    const bool covered = look.State == TCellState::csCovered ||
                         look.State == TCellState::csFlagged ||
                         look.State == TCellState::csQuestion;
    if (odds_ && covered && !paused_) {
        look.Percent = (*odds_)[cell];
    }
    return look;
}

void AccessibleGame::BoardDrawn() {
    odds_.reset();
    if (game_.OddsShown() && !game_.State().GameOver) {
        odds_ = game_.Odds();
    }
    if (lostUntold_) {
        TellEnd(Face::Lost);
    }
    WindowImageAccessible* image = Interface();
    for (int32_t cell = 1; cell <= CellCount; ++cell) {
        const CellLook look = LookOf(cell);
        const CellLook was = shown_[cell];
        if (look == was) {
            continue;
        }
        shown_[cell] = look;
        if (image == nullptr) {
            continue;
        }
        QAccessibleInterface* target = image->Cell(cell);
        if (look.State != was.State || look.Mines != was.Mines || look.Percent != was.Percent) {
            Send(target, QAccessible::NameChanged);
        }
        // A new board: other neighbours, another place.
        if (look.Neighbours != was.Neighbours) {
            Send(target, QAccessible::DescriptionChanged);
            Send(target, QAccessible::LocationChanged);
        }
    }
}

// The cells' names follow what the field shows: all covered in a pause, and
// what they were once it ends (the usual name changes tell both).
void AccessibleGame::PauseShown(bool paused) {
    if (paused != paused_) {
        Announce(paused ? AccessibleNames::Paused() : AccessibleNames::Resumed());
    }
    paused_ = paused;
    if (paused) {
        hidden_ = game_.State();
        for (int32_t cell = 1; cell <= CellCount; ++cell) {
            hidden_.CellState[cell] = TCellState::csCovered;
        }
    }
    BoardDrawn();
}

// Nothing is made for the events while no screen reader listens.
WindowImageAccessible* AccessibleGame::Interface() const {
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    auto* image =
        dynamic_cast<WindowImageAccessible*>(QAccessible::queryAccessibleInterface(&image_));
    return image != nullptr && image->Game() != nullptr ? image : nullptr;
}

void AccessibleGame::Send(QAccessibleInterface* target, QAccessible::Event event) {
    QAccessibleEvent accessibleEvent(target, event);
    QAccessible::updateAccessibility(&accessibleEvent);
}

}  // namespace zandvonk
