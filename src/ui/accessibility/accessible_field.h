#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "model/constants.h"

namespace zandvonk {

class AccessibleGame;
class WindowImage;

// The children of the window image, in reading order.
enum class ImagePart : int {
    MineCounter = 0,
    FaceButton = 1,
    Clock = 2,
    Field = 3,
    Messages = 4,
};
inline constexpr int ImagePartCount = 5;

// The window image (Image1) as assistive technology sees it: one picture on
// screen, but to a screen reader the mine counter, the face button, the
// clock, the field "Speelveld" whose 42 children are the cells in cell
// order, and the status bar "Meldingen" with its one notification, which
// shows itself with each piece of news: what a key did, the end of a game.
// The parts have no objects of their own; they live as long as this
// interface, which the accessibility cache deletes with the image.
class WindowImageAccessible : public QAccessibleWidget {
public:
    explicit WindowImageAccessible(WindowImage* image);
    ~WindowImageAccessible() override;

    // The window's game, while it has one.
    AccessibleGame* Game() const;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* Part(ImagePart part) const;
    // Cell 1..42 of the field.
    QAccessibleInterface* Cell(int cell) const;
    // The notification in the status bar.
    QAccessibleInterface* News() const;
    // A box of image pixels on the screen.
    QRect OnScreen(QRect pixels) const;

private:
    WindowImage* image_;
    mutable std::array<QAccessible::Id, ImagePartCount> parts_{};
};

// Lets the factory make interfaces for the window image, which has no
// class name of its own to be found by.
QAccessibleInterface* WindowImageInterface(QObject* object);

}  // namespace zandvonk
