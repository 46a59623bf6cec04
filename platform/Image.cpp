#include "Image.h"

#include "SystemColors.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    // The bitmap covers every pixel, so nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas()
{
    if (!m_canvas) {
        m_bitmap = QImage(size(), QImage::Format_RGB32);
        m_bitmap.fill(toQColor(clWhite));
        m_canvas = std::make_unique<TCanvas>(m_bitmap);
        m_whole = QRegion(m_bitmap.rect());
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
}
