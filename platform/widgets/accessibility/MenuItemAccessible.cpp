#include "platform/widgets/accessibility/MenuItemAccessible.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>

namespace {

// The text without its mnemonic marker: "&Copy Chart" is "Copy Chart", "&&" is "&".
QString withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        plain += text[i];
    }
    return plain;
}

// The key that the mnemonic gives the entry in its menu, as Alt and the letter.
QString mnemonicKey(const QString &text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
}

bool countsAsEntry(const QAction *action)
{
    return action->isVisible() && !action->isSeparator();
}

} // namespace

MenuItemAccessible::MenuItemAccessible(QMenu *menu, QAction *action)
    : m_menu(menu)
    , m_action(action)
{
}

bool MenuItemAccessible::isValid() const
{
    return m_menu && m_action;
}

QObject *MenuItemAccessible::object() const
{
    return m_action;
}

QWindow *MenuItemAccessible::window() const
{
    return m_menu ? m_menu->windowHandle() : nullptr;
}

QAccessibleInterface *MenuItemAccessible::parent() const
{
    return m_menu ? QAccessible::queryAccessibleInterface(m_menu.data()) : nullptr;
}

QString MenuItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid()) {
        return {};
    }
    switch (t) {
    case QAccessible::Name:
        return withoutMnemonic(m_action->text());
    case QAccessible::Description:
        return place();
    case QAccessible::Accelerator:
        return m_action->shortcut().isEmpty()
                   ? mnemonicKey(m_action->text())
                   : m_action->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

// "Chart menu, 2 of 3": the entries counted are those shown, separators apart. A menu without a
// name gives the place alone.
QString MenuItemAccessible::place() const
{
    int position = 0;
    int count = 0;
    for (const QAction *entry : m_menu->actions()) {
        if (countsAsEntry(entry)) {
            ++count;
            if (entry == m_action) {
                position = count;
            }
        }
    }
    if (position == 0) {
        return {};
    }
    //: An entry's place in its menu: "2 of 3".
    const QString place =
        QCoreApplication::translate("MenuItemAccessible", "%1 of %2").arg(position).arg(count);
    const QString menuName = m_menu->accessibleName();
    //: The menu's name, then the entry's place in it: "Chart menu, 2 of 3".
    return menuName.isEmpty() ? place
                              : QCoreApplication::translate("MenuItemAccessible", "%1 menu, %2")
                                    .arg(menuName, place);
}

// The entries' texts are the program's; nobody else may rename them.
QRect MenuItemAccessible::rect() const
{
    if (!isValid()) {
        return {};
    }
    const QRect entry = m_menu->actionGeometry(m_action);
    return {m_menu->mapToGlobal(entry.topLeft()), entry.size()};
}

QAccessible::Role MenuItemAccessible::role() const
{
    return QAccessible::MenuItem;
}

// As Qt's own entries: the highlighted entry has the focus, as the menu's keys move it.
QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !m_menu->isVisible() || !m_action->isVisible();
    state.focused = m_menu->activeAction() == m_action;
    state.hotTracked = m_menu->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
    state.disabled = !m_action->isEnabled();
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

void *MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    return {pressAction()};
}

void MenuItemAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && isValid() && m_action->isEnabled()) {
        m_action->trigger();
    }
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString & /*actionName*/) const
{
    return {};
}
