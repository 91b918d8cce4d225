#pragma once

#include <QObject>

namespace zandvonk {

// Tells whether the menu item now running was chosen with the mouse. A menu
// item runs after its menu has closed, so the choice is read from what the
// watched menus and actions saw last: a mouse button in a menu, or a key in
// it or an action's shortcut (F2).
class MenuChoice : public QObject {
public:
    using QObject::QObject;

    // Watches a menu or an action with a shortcut.
    void Watch(QObject* menuOrAction);

    // Whether the last choice was the mouse's; forgets it, so a later item
    // run another way (assistive technology) does not count as the mouse.
    bool TakeByMouse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool byMouse_ = false;
};

}  // namespace zandvonk
