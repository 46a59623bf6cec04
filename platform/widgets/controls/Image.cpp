#include "platform/widgets/controls/Image.h"

#include "platform/widgets/accessibility/ImageAccessible.h"
#include "platform/widgets/colours/PaletteWatch.h"
#include "platform/widgets/colours/SystemColors.h"
#include "platform/widgets/controls/FocusFrame.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <utility>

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
    // Over the picture on the screen only; the bitmap keeps the chart alone.
    if (hasFocus()) {
        paintFocusFrame(painter, *this, rect(), palette().color(QPalette::Window));
    }
}

// Only the window hears that it moved to another screen; it exists once the widget is shown.
void TImage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWindow *shown = window()->windowHandle()) {
        connect(shown, &QWindow::screenChanged, this, &TImage::screenChanged, Qt::UniqueConnection);
    }
}

void TImage::screenChanged()
{
    if (m_canvas && m_bitmap.devicePixelRatio() != devicePixelRatioF()) {
        emit pictureOutdated();
    }
}

void TImage::setAccessibleAreas(std::vector<Area> areas)
{
    m_areas = std::move(areas);
    if (auto *accessible =
            dynamic_cast<ImageAccessible *>(QAccessible::queryAccessibleInterface(this))) {
        accessible->forgetAreasFrom(m_areas.size());
    }
}
