#include "platform/widgets/accessibility/CheckListAccessible.h"

#include "platform/widgets/accessibility/CheckItemAccessible.h"
#include "platform/widgets/controls/CheckListBox.h"

CheckListAccessible::CheckListAccessible(TCheckListBox *list)
    : QAccessibleWidget(list, QAccessible::List)
{
}

CheckListAccessible::~CheckListAccessible()
{
    for (const QAccessible::Id id : m_items) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

TCheckListBox *CheckListAccessible::list() const
{
    return static_cast<TCheckListBox *>(widget());
}

int CheckListAccessible::childCount() const
{
    return list()->count();
}

// Made once per row and kept, so that an event about an item and a later look at it name the
// same object.
QAccessibleInterface *CheckListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    const auto row = static_cast<std::size_t>(index);
    if (m_items.size() <= row) {
        m_items.resize(row + 1, 0);
    }
    if (m_items[row] == 0) {
        m_items[row] =
            QAccessible::registerAccessibleInterface(new CheckItemAccessible(list(), index));
    }
    return QAccessible::accessibleInterface(m_items[row]);
}

int CheckListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const CheckItemAccessible *>(child);
    return item && item->parent() == this ? item->row() : -1;
}

QAccessibleInterface *CheckListAccessible::childAt(int x, int y) const
{
    const QPoint point = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list()->indexAt(point);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *CheckListAccessible::focusChild() const
{
    return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
}

// As in Qt's own item views, the focus shows on the current item, never on the list: a screen
// reader looking for the focused item inside the list would otherwise find the list itself.
// Focus events still tell that the list took the focus.
QAccessible::State CheckListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false;
    return state;
}

QString CheckListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description && list()->currentRow() >= 0) {
        return {};
    }
    return QAccessibleWidget::text(t);
}
