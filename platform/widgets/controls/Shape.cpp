#include "platform/widgets/controls/Shape.h"

#include "platform/widgets/colours/SystemColors.h"

#include <QPainter>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{
}

void TShape::setBrushColor(TColor color)
{
    if (color != m_brushColor) {
        m_brushColor = color;
        update();
    }
}

void TShape::setOutlined(bool outlined)
{
    if (outlined != m_outlined) {
        m_outlined = outlined;
        update();
    }
}

void TShape::setDashes(const TDashPattern &dashes)
{
    if (dashes != m_dashes) {
        m_dashes = dashes;
        update();
    }
}

void TShape::setHatch(const THatch &hatch)
{
    if (hatch != m_hatch) {
        m_hatch = hatch;
        update();
    }
}

void TShape::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    QRect fill;
    if (m_outlined) {
        painter.fillRect(rect(), toQColor(clBlack));
        fill = rect().adjusted(1, 1, -1, -1);
    } else {
        // Like a rectangle drawn with a clear pen on our canvas, the fill stops one column and
        // one row short of the bounds.
        fill = QRect(0, 0, width() - 1, height() - 1);
    }
    const QColor color = toQColor(m_brushColor);
    // A column is drawn when its middle lies in a dash, as a line's steps are on the canvas.
    for (int x = fill.left(); x <= fill.right();) {
        const int first = x;
        const bool drawn = m_dashes.draws(x - fill.left() + 0.5);
        while (x <= fill.right() && m_dashes.draws(x - fill.left() + 0.5) == drawn) {
            ++x;
        }
        if (drawn) {
            painter.fillRect(QRect(first, fill.top(), x - first, fill.height()), color);
        }
    }
    if (m_hatch.none()) {
        return;
    }
    const QColor ink = toQColor(m_hatch.color);
    for (int y = fill.top(); y <= fill.bottom(); ++y) {
        for (int x = fill.left(); x <= fill.right(); ++x) {
            if (m_hatch.covers(x, y)) {
                painter.fillRect(QRect(x, y, 1, 1), ink);
            }
        }
    }
}
