/*
 * One flag serves all watched objects, so the latest mouse or key event among them decides what
 * TakeByMouse returns and clears.
 */
#include "ui/window/menu_choice.h"

#include <QEvent>

namespace zandvonk {

void MenuChoice::Watch(QObject* menuOrAction) {
    menuOrAction->installEventFilter(this);
}

bool MenuChoice::TakeByMouse() {
    const bool byMouse = byMouse_;
    byMouse_ = false;
    return byMouse;
}

bool MenuChoice::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            byMouse_ = true;
            break;
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            byMouse_ = false;
            break;
        default:
            break;
    }
    // The base filter returns false, so the watched object still receives the event.
    return QObject::eventFilter(watched, event);
}

}  // namespace zandvonk
