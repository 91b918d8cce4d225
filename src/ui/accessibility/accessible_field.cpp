/*
 * Gives screen readers a tree of objects for a window that is one painted widget: the image on
 * top, its parts below it, the cells under the field and the news under the status bar. Texts,
 * states and actions go to AccessibleGame at each call, and rectangles through OnScreen, so
 * nothing here holds game state. An interface is made when first asked for and registered with
 * QAccessible; its maker keeps just the id, with 0 for not made yet, and deletes it by that id in
 * its destructor. Parts refer back to the image's interface, so they must go before it does.
 */
#include "ui/accessibility/accessible_field.h"

#include "ui/accessibility/accessible_game.h"
#include "ui/accessibility/accessible_names.h"
#include "ui/widgets/window_image.h"

namespace zandvonk {

namespace {

// The face button with its ring, in image pixels.
const QRect FaceBox(QPoint(FaceRingLeft, FaceRingTop), QPoint(FaceRingRight, FaceRingBottom));

// What every part of the window image shares: no object of its own, the
// image's window, no children unless it says so, texts only to read.
class ImagePartAccessible : public QAccessibleInterface {
public:
    explicit ImagePartAccessible(const WindowImageAccessible& image) : image_(image) {}

    // A part has no life of its own: once the widget is gone or has no game, the part turns
    // invalid with it.
    bool isValid() const override { return image_.isValid() && image_.Game() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return image_.window(); }
    QAccessibleInterface* parent() const override {
        // QAccessibleInterface hands out parents as non-const pointers even from a const method,
        // hence the cast.
        return const_cast<WindowImageAccessible*>(&image_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    const WindowImageAccessible& image_;
    // Dereferences without a test, so it may be called only while isValid() holds.
    AccessibleGame& Game() const { return *image_.Game(); }
};

// "Mijnen over: 7", "Tijd: 12 seconden".
class CounterAccessible : public ImagePartAccessible {
public:
    // which chooses the value, the wording and the place, so one class serves both counters.
    CounterAccessible(const WindowImageAccessible& image, Counter which)
        : ImagePartAccessible(image), which_(which) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QString();
        }
        const int value = Game().CounterValue(which_);
        return which_ == Counter::Mines ? AccessibleNames::MineCounter(value)
                                        : AccessibleNames::Clock(value);
    }
    QRect rect() const override {
        const int x = which_ == Counter::Mines ? LeftCounterX : RightCounterX;
        return image_.OnScreen(QRect(x, CounterTop, CounterWidth, CounterHeight));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    Counter which_;
};

// "Nieuw spel", described by the face it shows; pressing it starts a new game.
class FaceAccessible : public ImagePartAccessible, public QAccessibleActionInterface {
public:
    using ImagePartAccessible::ImagePartAccessible;

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return AccessibleNames::FaceButton();
            case QAccessible::Description:
                return AccessibleNames::FaceShown(Game().ShownFace());
            default:
                return QString();
        }
    }
    QRect rect() const override { return image_.OnScreen(FaceBox); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.pressed = Game().FaceButtonDown();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Qt gets a void* here and casts it straight back to the action interface. With two base
        // classes that part lies at another address than this, so the static_cast must come before
        // the conversion to void*.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // pressAction() is Qt's own standard name for this action, so assistive tools know it; any
        // other name does nothing.
        if (name == pressAction()) {
            Game().NewGame();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{QStringLiteral("F2")} : QStringList();
    }
};

// The last news, "7 vakjes geopend", "Gewonnen in 42 seconden": shown
// anew with each, which is how a screen reader on the bus hears news from an
// object the keys are not on. Its status bar keeps the reader from calling
// each one a notification.
class NewsAccessible : public ImagePartAccessible {
public:
    using ImagePartAccessible::ImagePartAccessible;

    // The base class would give the image as parent, but the news is a child of the status bar,
    // and parent() has to agree with child() there.
    QAccessibleInterface* parent() const override { return image_.Part(ImagePart::Messages); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Game().News() : QString();
    }
    // Where the end of a game shows on the window: the face.
    QRect rect() const override { return image_.OnScreen(FaceBox); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        // While there is no news the object is marked invisible, as its name would be empty.
        s.invisible = Game().News().isEmpty();
        return s;
    }
};

// "Meldingen": the status bar that holds the news.
class MessagesAccessible : public ImagePartAccessible {
public:
    using ImagePartAccessible::ImagePartAccessible;
    ~MessagesAccessible() override {
        if (news_ != 0) {
            // Registering handed the object to QAccessible's cache, so it is removed there by id;
            // a plain delete would leave the id leading to freed memory.
            QAccessible::deleteAccessibleInterface(news_);
        }
    }

    QAccessibleInterface* child(int index) const override {
        if (index != 0) {
            return nullptr;
        }
        if (news_ == 0) {
            news_ = QAccessible::registerAccessibleInterface(new NewsAccessible(image_));
        }
        return QAccessible::accessibleInterface(news_);
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares without making the news: as long as news_ is 0 no caller can hold it, so the
        // answer is -1.
        return news_ != 0 && QAccessible::accessibleInterface(news_) == child ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? AccessibleNames::Messages() : QString();
    }
    QRect rect() const override { return image_.OnScreen(FaceBox); }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    // Mutable because child() is const in Qt's interface yet fills this in on its first call.
    mutable QAccessible::Id news_ = 0;
};

// "Vakje 12: open, 1 mijn ernaast", described by its place and its
// neighbours, with the moves of the keys as its actions. An item of the
// field's list: a screen reader says it by its name, without calling every
// cell a button.
class CellAccessible : public ImagePartAccessible, public QAccessibleActionInterface {
public:
    CellAccessible(const WindowImageAccessible& image, int cell)
        : ImagePartAccessible(image), cell_(cell) {}

    QAccessibleInterface* parent() const override { return image_.Part(ImagePart::Field); }
    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return Game().CellName(cell_);
            case QAccessible::Description:
                return AccessibleNames::CellDescription(Game().State(), cell_,
                                                        Game().LabelPoint(cell_));
            default:
                return QString();
        }
    }
    QRect rect() const override { return image_.OnScreen(Game().CellBox(cell_)); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        // FocusCell() is 0 when no cell has the focus; cells count from 1, so then none matches.
        s.focused = Game().FocusCell() == cell_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        QStringList names{AccessibleNames::OpenAction(), AccessibleNames::MarkAction()};
        // Opening around is offered for an open cell only. The list is made anew at each call, so
        // it follows the cell's state.
        if (Game().State().CellState[cell_] == TCellState::csOpened) {
            names << AccessibleNames::OpenAroundAction();
        }
        return names;
    }
    // The names from AccessibleNames are already the words to show, so they are passed on without
    // a translation.
    QString localizedActionName(const QString& name) const override { return name; }
    void doAction(const QString& name) override {
        // Compared with the same texts that actionNames() gives out, so both must keep drawing on
        // AccessibleNames; a name that matches none does nothing.
        if (name == AccessibleNames::OpenAction()) {
            Game().Open(cell_);
        } else if (name == AccessibleNames::MarkAction()) {
            Game().Mark(cell_);
        } else if (name == AccessibleNames::OpenAroundAction()) {
            Game().OpenAround(cell_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == AccessibleNames::MarkAction()) {
            return {QStringLiteral("F")};
        }
        // Space serves both opening and opening around, and is also the answer for a name that is
        // no action of the cell.
        return {QStringLiteral("Space")};
    }

    int Number() const { return cell_; }

private:
    int cell_;
};

// "Speelveld": the cells, child k - 1 being cell k.
class FieldAccessible : public ImagePartAccessible {
public:
    using ImagePartAccessible::ImagePartAccessible;
    ~FieldAccessible() override {
        for (QAccessible::Id id : cells_) {
            // Cells that were never asked for have nothing to delete.
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    QAccessibleInterface* child(int index) const override {
        // Child indexes start at 0 and cells at 1, so index 0 is cell 1. The test comes before the
        // array is touched and is the bounds check for cells_.
        if (!IsCell(index + 1)) {
            return nullptr;
        }
        // A reference, so that the id registered below lands in the array itself.
        QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new CellAccessible(image_, index + 1));
        }
        return QAccessible::accessibleInterface(id);
    }
    int childCount() const override { return CellCount; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The number in the object answers directly, without a search through cells_ and without
        // making a cell. The dynamic_cast also sorts out null and interfaces of another type,
        // which give -1.
        const auto* cell = dynamic_cast<const CellAccessible*>(child);
        return cell != nullptr ? cell->Number() - 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const WindowImage& shown = image_.Game()->Image();
        // From screen to widget to image pixel, the reverse of the way OnScreen goes. The game's
        // own hit test then picks the cell, not the rectangles from rect(): cells are polygons,
        // and their boxes can overlap.
        const QPoint pixel = shown.PixelShownAt(shown.mapFromGlobal(QPoint(x, y)));
        const int32_t cell = Game().CellAt(pixel);
        return cell > 0 ? child(cell - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int32_t cell = Game().FocusCell();
        return cell > 0 ? child(cell - 1) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? AccessibleNames::Field() : QString();
    }
    QRect rect() const override {
        return image_.OnScreen(QRect(BoardLeft, BoardTop, FieldWidth, FieldHeight));
    }
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override { return {}; }

private:
    // The braces set the ids to 0; without them child() could take a random value for a cell
    // already made.
    mutable std::array<QAccessible::Id, CellCount> cells_{};
};

}  // namespace

WindowImageAccessible::WindowImageAccessible(WindowImage* image)
    : QAccessibleWidget(image, QAccessible::Client), image_(image) {}

WindowImageAccessible::~WindowImageAccessible() {
    // The parts hold a reference to this object, so they are deleted while it is still whole.
    // Deleting the field's interface runs its destructor, which deletes the cells in turn; the
    // status bar does the same with the news.
    for (QAccessible::Id id : parts_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

AccessibleGame* WindowImageAccessible::Game() const {
    // Asked first because image_ may be used only while the widget exists. Callers then need a
    // single null test for both cases, no widget and no game.
    if (!isValid()) {
        return nullptr;
    }
    return image_->Accessibility();
}

int WindowImageAccessible::childCount() const {
    // Without a game there are no parts, so child() turns down every index and childAt() has
    // nothing to go through; the parts themselves read the game without a test.
    return Game() != nullptr ? ImagePartCount : 0;
}

QAccessibleInterface* WindowImageAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return Part(static_cast<ImagePart>(index));
}

// The ImagePart value is both the index in parts_ and the child index. Unlike child(), this does
// not look whether there is a game. Later calls find the same object again by its id.
QAccessibleInterface* WindowImageAccessible::Part(ImagePart part) const {
    QAccessible::Id& id = parts_[static_cast<std::size_t>(part)];
    if (id == 0) {
        QAccessibleInterface* made = nullptr;
        switch (part) {
            case ImagePart::MineCounter:
                made = new CounterAccessible(*this, Counter::Mines);
                break;
            case ImagePart::FaceButton:
                made = new FaceAccessible(*this);
                break;
            case ImagePart::Clock:
                made = new CounterAccessible(*this, Counter::Clock);
                break;
            case ImagePart::Field:
                made = new FieldAccessible(*this);
                break;
            case ImagePart::Messages:
                made = new MessagesAccessible(*this);
                break;
        }
        // A new ImagePart needs its own case above, or a null interface would be registered here.
        id = QAccessible::registerAccessibleInterface(made);
    }
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* WindowImageAccessible::Cell(int cell) const {
    // Takes a cell number, not a child index: Cell(12) asks the field for child 11. A number that
    // IsCell turns down gives null.
    return Part(ImagePart::Field)->child(cell - 1);
}

QAccessibleInterface* WindowImageAccessible::News() const {
    // Makes the status bar and then the news where they do not exist yet, so a caller need not
    // have walked the tree before.
    return Part(ImagePart::Messages)->child(0);
}

int WindowImageAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < ImagePartCount; ++i) {
        // A part with id 0 is skipped, not made, since the caller cannot be holding it. Cells and
        // the news are no direct children of the image and give -1.
        if (parts_[static_cast<std::size_t>(i)] != 0 &&
            QAccessible::accessibleInterface(parts_[static_cast<std::size_t>(i)]) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* WindowImageAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* part = child(i);
        // The first match wins, and the status bar reports the same rectangle as the face button,
        // so the order of ImagePart decides which of the two a point on the face finds. A point on
        // the board gives the field, whose own childAt() finds the cell.
        if (part->rect().contains(x, y)) {
            return part;
        }
    }
    return nullptr;
}

QAccessibleInterface* WindowImageAccessible::focusChild() const {
    const AccessibleGame* game = Game();
    if (game == nullptr || game->FocusCell() == 0) {
        return nullptr;
    }
    // Gives the cell itself, not the field that lies between, and makes both if they were not
    // asked for yet.
    return Cell(game->FocusCell());
}

// Both corners mapped: with a scale factor the window's place on the screen
// may fall between logical pixels, and each point rounds on its own.
QRect WindowImageAccessible::OnScreen(QRect pixels) const {
    const QRect shown = image_->ShownRect(pixels);
    // QRect's bottomRight() lies inside the rectangle, and the constructor from two points counts
    // both in, so the size is kept: 5 by 4 at (10, 20) has corners (10, 20) and (14, 23), which
    // give 5 by 4 again.
    return QRect(image_->mapToGlobal(shown.topLeft()), image_->mapToGlobal(shown.bottomRight()));
}

QAccessibleInterface* WindowImageInterface(QObject* object) {
    // An object of another class, or null, fails the cast and gives null. Otherwise the caller
    // gets a new interface at each call, and its parts are made later, on demand.
    auto* image = dynamic_cast<WindowImage*>(object);
    return image != nullptr ? new WindowImageAccessible(image) : nullptr;
}

}  // namespace zandvonk
