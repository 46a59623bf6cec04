#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

// The style's focus frame around `rect` of the widget, drawn on `background`. Shown whether
// the focus came by key or not: styles may wait for a key otherwise.
void paintFocusFrame(QPainter &painter, const QWidget &widget, const QRect &rect,
                     const QColor &background);
