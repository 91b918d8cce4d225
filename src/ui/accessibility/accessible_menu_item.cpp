/*
 * Gives an action shown in a menu or a menu bar an accessible interface of its own, though an
 * action is no widget and has no place on screen by itself. MenuItemInterface finds the widget
 * that shows the action, and MenuItemAccessible answers from the pair: text, shortcut and menu
 * come from the action, while place, window and focus come from the owner. Either may be missing,
 * so the methods that read the action check isValid first, directly or through childCount.
 */
#include "ui/accessibility/accessible_menu_item.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <QWindow>

namespace zandvonk {

namespace {

// The text without its "&" marks ("&&" is one "&").
QString WithoutMarks(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // Skips the mark and copies whatever follows without looking at it, so the second "&"
            // of a pair survives: "&Spel" gives "Spel" and "A && B" gives "A & B". A lone mark at
            // the end is dropped.
            ++i;
            if (i == text.size()) {
                break;
            }
        }
        plain += text[i];
    }
    return plain;
}

QAction* ActiveAction(QWidget* owner) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) {
        return menu->activeAction();
    }
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
        return bar->activeAction();
    }
    return nullptr;
}

}  // namespace

MenuItemAccessible::MenuItemAccessible(QWidget* owner, QAction* action)
    : owner_(owner), action_(action) {}

bool MenuItemAccessible::isValid() const {
    return owner_ != nullptr && action_ != nullptr;
}

QObject* MenuItemAccessible::object() const {
    return action_;
}

QWindow* MenuItemAccessible::window() const {
    return owner_ != nullptr ? owner_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(owner_.data());
}

// A menu bar's item holds its menu.
QAccessibleInterface* MenuItemAccessible::child(int index) const {
    // childCount is asked first because it also checks the pair, so the action is not touched once
    // it is gone.
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(action_->menu())
                                           : nullptr;
}

int MenuItemAccessible::childCount() const {
    return isValid() && action_->menu() != nullptr ? 1 : 0;
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Comparing pointers is enough, since Qt caches one interface per object and child(0) gets the
    // same one back.
    return child != nullptr && childCount() == 1 && child == this->child(0) ? 0 : -1;
}

QAccessibleInterface* MenuItemAccessible::childAt(int, int) const {
    return nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const {
    if (!isValid()) {
        return QString();
    }
    switch (t) {
        case QAccessible::Name:
            return WithoutMarks(action_->text());
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
    }
}

QRect MenuItemAccessible::rect() const {
    if (!isValid()) {
        return QRect();
    }
    QRect box;
    if (auto* menu = qobject_cast<QMenu*>(owner_.data())) {
        box = menu->actionGeometry(action_);
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) {
        box = bar->actionGeometry(action_);
    }
    // actionGeometry counts from the owner's corner, so the box is moved to the screen: an item at
    // (0, 24) in a menu at (100, 50) starts at (100, 74).
    return QRect(owner_->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::Role MenuItemAccessible::role() const {
    return isValid() && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        // Leaves before the lines below, which read both the owner and the action.
        return s;
    }
    s.invisible = !owner_->isVisible() || !action_->isVisible();
    // The keyboard focus stays with the menu, so the highlighted item is the one reported as
    // focused.
    s.focused = ActiveAction(owner_) == action_;
    // A separator counts as disabled even when its action is enabled, in step with actionNames,
    // which offers nothing for it.
    s.disabled = action_->isSeparator() || !action_->isEnabled();
    s.checkable = action_->isCheckable();
    s.checked = action_->isChecked();
    s.hasPopup = action_->menu() != nullptr;
    return s;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast matters: the caller gets a bare void pointer and reads it as a
    // QAccessibleActionInterface, so it must point at that base and not at the start of the
    // object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
    if (!isValid() || action_->isSeparator() || !action_->isEnabled()) {
        return {};
    }
    return action_->menu() != nullptr ? QStringList{showMenuAction()} : QStringList{pressAction()};
}

void MenuItemAccessible::doAction(const QString& name) {
    if (!isValid() || !action_->isEnabled()) {
        return;
    }
    if (name == pressAction()) {
        action_->trigger();
    } else if (name == showMenuAction()) {
        if (action_->menu()->isVisible()) {
            // The same action works both ways: an open menu is closed, and for a closed one the
            // owner makes the item its active one.
            action_->menu()->hide();
        } else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) {
            bar->setActiveAction(action_);
        } else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) {
            menu->setActiveAction(action_);
        }
    }
}

// "<mnemonic>;<path>;<accelerator>", the mnemonic as Alt with its letter.
QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
    if (!isValid()) {
        return {};
    }
    const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
    const QString shortcut = action_->shortcut().toString(QKeySequence::PortableText);
    // With neither key the list stays empty, rather than holding a bare ";;".
    if (mnemonic.isEmpty() && shortcut.isEmpty()) {
        return {};
    }
    // The path in the middle is left empty: "&Nieuw" with F2 gives "Alt+N;;F2", and without a
    // mnemonic ";;F2". The portable form keeps the key names the same in every language.
    return {mnemonic.toString(QKeySequence::PortableText) + QStringLiteral(";;") + shortcut};
}

QAccessibleInterface* MenuItemInterface(QObject* object) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr) {
        return nullptr;
    }
    // An action can be shown in several places; the first menu or menu bar found becomes the
    // owner, and place and focus are then taken from that one alone. Objects that are no widgets
    // cast to null and are passed over.
    for (QObject* shown : action->associatedObjects()) {
        auto* owner = qobject_cast<QWidget*>(shown);
        if (qobject_cast<QMenu*>(owner) != nullptr || qobject_cast<QMenuBar*>(owner) != nullptr) {
            return new MenuItemAccessible(owner, action);
        }
    }
    return nullptr;
}

}  // namespace zandvonk
