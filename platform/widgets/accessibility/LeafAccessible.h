#pragma once

#include <QAccessibleInterface>

// An element that assistive technologies see inside a widget but that has no children of its
// own and no text to edit: an item of a list, an entry of a menu, an area of a picture.
class LeafAccessible : public QAccessibleInterface {
public:
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    void setText(QAccessible::Text t, const QString &text) override;
};
