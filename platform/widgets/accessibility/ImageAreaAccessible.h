#pragma once

#include "platform/widgets/accessibility/LeafAccessible.h"

#include <QAccessible>
#include <QPointer>

class TImage;

// One area of a picture (TImage::Area) as assistive technologies see it: a graphic of its own,
// named by its words, at its outline's bounding rectangle. It reads the area afresh each time,
// by its index, so that it stays right while the picture changes.
class ImageAreaAccessible : public LeafAccessible {
public:
    ImageAreaAccessible(TImage *image, int index);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int index() const { return m_index; }

private:
    QPointer<TImage> m_image;
    int m_index;
};
