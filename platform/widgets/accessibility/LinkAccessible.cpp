/*
 * Puts a link's name, description and press action ahead of what QAccessibleWidget gives, and
 * leaves all other requests to it.
 */
#include "platform/widgets/accessibility/LinkAccessible.h"

#include "platform/widgets/controls/Label.h"

LinkAccessible::LinkAccessible(TLabel *label)
    : QAccessibleWidget(label, QAccessible::Link)
{
}

QString LinkAccessible::text(QAccessible::Text t) const
{
    const auto *label = static_cast<const TLabel *>(widget());
    // A name set on the label for accessibility wins; its visible text serves only while that is
    // empty. The description falls back to the tooltip likewise.
    if (t == QAccessible::Name && label->accessibleName().isEmpty()) {
        return label->text();
    }
    if (t == QAccessible::Description && label->accessibleDescription().isEmpty()) {
        return label->toolTip();
    }
    return QAccessibleWidget::text(t);
}

QStringList LinkAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void LinkAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // Pressing ends here; other actions, such as setting the focus, go on to the base class.
        static_cast<TLabel *>(widget())->activate();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList LinkAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction()) {
        return {QStringLiteral("Return"), QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
