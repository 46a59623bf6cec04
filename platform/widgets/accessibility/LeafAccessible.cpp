/*
 * The answers of an element without children: null for a child, -1 for a child's index. Text
 * handed to it is dropped.
 */
#include "platform/widgets/accessibility/LeafAccessible.h"

QAccessibleInterface *LeafAccessible::childAt(int /*x*/, int /*y*/) const
{
    return nullptr;
}

QAccessibleInterface *LeafAccessible::child(int /*index*/) const
{
    return nullptr;
}

int LeafAccessible::childCount() const
{
    return 0;
}

int LeafAccessible::indexOfChild(const QAccessibleInterface * /*child*/) const
{
    return -1;
}

void LeafAccessible::setText(QAccessible::Text /*t*/, const QString & /*text*/) {}
