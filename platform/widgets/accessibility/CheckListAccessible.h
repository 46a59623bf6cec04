#pragma once

#include <QAccessibleWidget>

#include <vector>

class TCheckListBox;

// A check-list box as assistive technologies see it: a list whose children are its items, each
// a check box that ticks through the list's own Toggle path. The items live as long as the list.
// The focus shows on the current item, not on the list; while no item is current, the list's
// description (set by its owner) says so.
class CheckListAccessible : public QAccessibleWidget {
public:
    explicit CheckListAccessible(TCheckListBox *list);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

protected:
    ~CheckListAccessible() override;

private:
    TCheckListBox *list() const;

    // Registered ids of the item interfaces made so far, by row; 0 where none was asked for.
    mutable std::vector<QAccessible::Id> m_items;
};
