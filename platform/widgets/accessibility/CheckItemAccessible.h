#pragma once

#include "platform/widgets/accessibility/LeafAccessible.h"

#include <QAccessible>
#include <QPointer>

class TCheckListBox;

// One item of a check-list box: a check box named by the item's text, checked as the item is
// ticked. Its Toggle action ticks as Space on the item does, through the list's clickCheck,
// and never merely selects it; its SetFocus action makes it the focused list's current item.
class CheckItemAccessible : public LeafAccessible, public QAccessibleActionInterface {
public:
    CheckItemAccessible(TCheckListBox *list, int row);

    int row() const { return m_row; }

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
    QPointer<TCheckListBox> m_list;
    int m_row;
};
