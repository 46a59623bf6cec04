#pragma once

#include "platform/widgets/accessibility/LeafAccessible.h"

#include <QAccessible>
#include <QPointer>

class QAction;
class QMenu;

// An entry of a popup menu as Qt's own interface shows it, a menu item named by its text, and
// besides a description that gives the menu it is in and its place there ("Chart menu, 1 of 3").
// Screen readers such as Orca 43 say nothing of a popup menu's name or role as its first entry
// takes the focus, nor an entry's place unless asked to; the description is spoken with the entry.
// For entries that run a command: separators and entries that open a submenu keep Qt's own.
class MenuItemAccessible : public LeafAccessible, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu *menu, QAction *action);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QString place() const;

    QPointer<QMenu> m_menu;
    QPointer<QAction> m_action;
};
