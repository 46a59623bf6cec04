#include "platform/widgets/accessibility/CheckItemAccessible.h"

#include "platform/widgets/controls/CheckListBox.h"

#include <QCoreApplication>
#include <QWidget>

CheckItemAccessible::CheckItemAccessible(TCheckListBox *list, int row)
    : m_list(list)
    , m_row(row)
{
}

bool CheckItemAccessible::isValid() const
{
    return m_list && m_row < m_list->count();
}

// An item is no QObject; the list stands for it where one is asked for.
QObject *CheckItemAccessible::object() const
{
    return nullptr;
}

QWindow *CheckItemAccessible::window() const
{
    return m_list ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface *CheckItemAccessible::parent() const
{
    return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

// The name is the item's spoken name where it has one (a full name for an abbreviated text);
// the description gives its place, which a check box's role alone does not tell.
QString CheckItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid()) {
        return {};
    }
    if (t == QAccessible::Name) {
        return m_list->spokenName(m_row);
    }
    if (t == QAccessible::Description) {
        //: An item's place in its list: "9 of 12".
        return QCoreApplication::translate("CheckItemAccessible", "%1 of %2")
            .arg(m_row + 1)
            .arg(m_list->count());
    }
    return {};
}

// The items' texts come from the program's tables; nobody else may rename them.
QRect CheckItemAccessible::rect() const
{
    if (!isValid()) {
        return {};
    }
    const QRect item = m_list->visualItemRect(m_list->item(m_row));
    return {m_list->viewport()->mapToGlobal(item.topLeft()), item.size()};
}

// A check box rather than a plain list item: it is how a screen reader learns that an
// unticked item can be ticked, where the platform bridge drops the checkable state.
QAccessible::Role CheckItemAccessible::role() const
{
    return QAccessible::CheckBox;
}

QAccessible::State CheckItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.checkable = true;
    state.checked = m_list->isChecked(m_row);
    state.focusable = true;
    state.selectable = true;
    state.disabled = !m_list->isEnabled();
    state.invisible = !m_list->isVisible();
    // Only the list with the focus shows, and reports, its current item.
    const bool current = m_list->hasFocus() && m_list->currentRow() == m_row;
    state.focused = current;
    state.selected = current;
    return state;
}

void *CheckItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList CheckItemAccessible::actionNames() const
{
    return {toggleAction(), setFocusAction()};
}

// SetFocus moves the keyboard to the item as the arrow keys would, and ticks nothing.
void CheckItemAccessible::doAction(const QString &actionName)
{
    if (!isValid()) {
        return;
    }
    if (actionName == toggleAction()) {
        m_list->userToggle(m_row);
    } else if (actionName == setFocusAction()) {
        m_list->activateWindow();
        m_list->setFocus(Qt::OtherFocusReason);
        m_list->setCurrentRow(m_row);
    }
}

QStringList CheckItemAccessible::keyBindingsForAction(const QString &actionName) const
{
    return actionName == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
}
