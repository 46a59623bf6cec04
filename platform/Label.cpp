#include "Label.h"

#include <QMouseEvent>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool released = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    event->accept();
    // Letting go away from the label takes the click back.
    if (released && rect().contains(event->position().toPoint())) {
        emit click();
    }
}
