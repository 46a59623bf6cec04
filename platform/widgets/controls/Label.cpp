/*
 * Mouse and keyboard both end in activate(), which emits click(); m_pressed carries a left press
 * over to its release.
 */
#include "platform/widgets/controls/Label.h"

#include "platform/widgets/controls/FocusFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button meanwhile clears the flag, so the left release that follows does not
    // click.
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
        activate();
    }
}

void TLabel::activate()
{
    emit click();
}

void TLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // A held key clicks once; its repeats go on to QLabel like any other key.
    if (!event->isAutoRepeat() &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        activate();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLabel::paintEvent(QPaintEvent *event)
{
    // The label paints first, so that the frame lies over its content.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        paintFocusFrame(painter, *this, rect(), palette().color(backgroundRole()));
    }
}
