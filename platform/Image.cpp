#include "Image.h"

#include "SystemColors.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    // The bitmap covers every pixel, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas()
{
    if (!m_canvas) {
        // One bitmap pixel per device pixel, so that a high-density screen shows text and lines
        // drawn at its own resolution. A fractional ratio rounds down: enlarging the bitmap
        // when it is shown loses no one-pixel line, shrinking it could.
        const int scale = std::max(1, static_cast<int>(devicePixelRatioF()));
        m_bitmap = QImage(size() * scale, QImage::Format_RGB32);
        m_bitmap.setDevicePixelRatio(scale);
        m_bitmap.fill(toQColor(clWhite));
        m_canvas = std::make_unique<TCanvas>(m_bitmap, scale);
        m_whole = QRegion(rect());
    } else {
        m_canvas->refreshSystemColors();
    }
    update(m_whole);
    emit canvasRequested();
    return *m_canvas;
}

void TImage::paintEvent(QPaintEvent * /*event*/)
{
    if (m_bitmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, m_bitmap);
    paintFocusFrame(painter);
}

// Over the picture on the screen only; the bitmap keeps the chart alone.
void TImage::paintFocusFrame(QPainter &painter) const
{
    if (!hasFocus()) {
        return;
    }
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    // Shown whether the focus came by key or not: styles may wait for a key otherwise.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
