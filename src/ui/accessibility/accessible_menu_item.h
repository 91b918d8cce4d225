#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QWidget;

namespace zandvonk {

// An item of the menu bar or of a menu, as Qt's own item shows it, but with
// its shortcut as the accelerator of its key binding
// ("<mnemonic>;<path>;<accelerator>" on the AT-SPI bus): Qt gives the
// shortcut alone, which Orca takes for a path and does not speak, so the
// player never heard that F2 starts a new game.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget* owner, QAction* action);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QPointer<QWidget> owner_;  // the menu bar or menu the item is in
    QPointer<QAction> action_;
};

// The item's interface for an action in one of the window's menus, or none.
QAccessibleInterface* MenuItemInterface(QObject* object);

}  // namespace zandvonk
