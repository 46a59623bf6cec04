/*
 * Fills a style option from the widget and has the widget's own style draw the frame.
 */
#include "platform/widgets/controls/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

void paintFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect,
                     const QColor &background)
{
    QStyleOptionFocusRect frame;
    // Sets state and rect too, so the overrides below must follow it.
    frame.initFrom(&widget);
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.rect = rect;
    frame.backgroundColor = background;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &widget);
}
