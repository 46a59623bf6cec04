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

void TShape::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    if (m_outlined) {
        painter.fillRect(rect(), toQColor(clBlack));
        painter.fillRect(rect().adjusted(1, 1, -1, -1), toQColor(m_brushColor));
    } else {
        // Like a rectangle drawn with a clear pen on our canvas, the fill stops one column and
        // one row short of the bounds.
        painter.fillRect(QRect(0, 0, width() - 1, height() - 1), toQColor(m_brushColor));
    }
}
