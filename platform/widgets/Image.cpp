#include "Image.h"

#include "PaletteWatch.h"
#include "SystemColors.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    // The bitmap covers every pixel, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_face.setPixelSize(QFontInfo(m_face).pixelSize());
    whenPaletteChanges(*this, [this] {
        if (m_canvas) {
            emit pictureOutdated();
        }
    });
}

TImage::~TImage() = default;

// One bitmap pixel per device pixel, so that text and lines are drawn at the screen's own
// resolution, at a fractional ratio too (docs/scaling.md).
void TImage::makeBitmap(qreal ratio)
{
    m_canvas.reset();
    m_bitmap = QImage(size() * ratio, QImage::Format_RGB32);
    m_bitmap.setDevicePixelRatio(ratio);
    m_bitmap.fill(toQColor(clWhite));
    m_canvas = std::make_unique<TBitmapCanvas>(m_bitmap, m_face, systemColors(), ratio);
    m_canvas->keepLegible(m_inks);
    m_whole = QRegion(rect());
}

void TImage::setFace(const QFont &face)
{
    m_face = face;
    m_canvas.reset();
}

void TImage::keepLegible(TInks inks)
{
    m_inks = inks;
    if (m_canvas) {
        m_canvas->keepLegible(inks);
    }
}

TBitmapCanvas &TImage::Canvas()
{
    const qreal ratio = devicePixelRatioF();
    if (!m_canvas || m_bitmap.devicePixelRatio() != ratio) {
        makeBitmap(ratio);
    } else {
        m_canvas->setSystemColors(systemColors());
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

// Qt tells a widget that its window moved to another screen, or that the screen's ratio
// changed, by this event.
bool TImage::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal && m_canvas &&
        m_bitmap.devicePixelRatio() != devicePixelRatioF()) {
        emit pictureOutdated();
    }
    return handled;
}
