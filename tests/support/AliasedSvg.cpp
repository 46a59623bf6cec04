/*
 * Renders an SVG document into an image with hard pixel edges. renderSvg points a QPainter at a
 * paint device that stands in front of the image. The device's engine receives the state changes
 * and shapes Qt SVG sends and replays them on a second painter, which is open on the image itself.
 * Both painters begin and end together, and the image has to outlive the device and engine, which
 * only refer to it.
 */
#include "tests/support/AliasedSvg.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace test {

namespace {

// Qt SVG turns antialiasing on for every document it draws, whatever the painter was given: this
// device hands its drawing to the raster engine with antialiasing kept off, so that shapes on
// whole pixels come out as the pixel chart paints them and nothing is blended.
class AliasedEngine final : public QPaintEngine {
public:
    explicit AliasedEngine(QImage &image)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_image(image)
    {
    }

    // The device passed in is ignored: painting on it would lead straight back to this engine.
    bool begin(QPaintDevice * /*device*/) override { return m_painter.begin(&m_image); }
    bool end() override { return m_painter.end(); }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        // Only what changed since the last call is flagged; the inner painter still holds the
        // rest.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            m_painter.setPen(state.pen());
        }
        if (dirty & DirtyBrush) {
            m_painter.setBrush(state.brush());
        }
        if (dirty & DirtyBrushOrigin) {
            m_painter.setBrushOrigin(state.brushOrigin());
        }
        if (dirty & DirtyFont) {
            m_painter.setFont(state.font());
        }
        // Set ahead of the clips, because the inner painter reads a clip in the coordinates of its
        // current transform.
        if (dirty & DirtyTransform) {
            m_painter.setTransform(state.transform());
        }
        if (dirty & DirtyClipPath) {
            m_painter.setClipPath(state.clipPath(), state.clipOperation());
        }
        if (dirty & DirtyClipRegion) {
            m_painter.setClipRegion(state.clipRegion(), state.clipOperation());
        }
        // Comes after both clips, since setting a clip switches clipping on and would undo a state
        // that has it off.
        if (dirty & DirtyClipEnabled) {
            m_painter.setClipping(state.isClipEnabled());
        }
        if (dirty & DirtyCompositionMode) {
            m_painter.setCompositionMode(state.compositionMode());
        }
        if (dirty & DirtyOpacity) {
            m_painter.setOpacity(state.opacity());
        }
        // Outside the flag checks, so a smoothing hint turned on by the document is never passed
        // on.
        m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                     QPainter::SmoothPixmapTransform,
                                 false);
    }

    // Rectangles, lines and ellipses arrive here or in drawPolygon too, through the base class's
    // default versions.
    void drawPath(const QPainterPath &path) override { m_painter.drawPath(path); }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode) {
            m_painter.drawPolyline(points, count);
        } else {
            // Convex polygons take the odd-even rule as well; without self-crossings both rules
            // fill the same area.
            m_painter.drawPolygon(points, count,
                                  mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        }
    }
    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
    {
        m_painter.drawPixmap(target, pixmap, source);
    }
    void drawImage(const QRectF &target, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override
    {
        m_painter.drawImage(target, image, source, flags);
    }

private:
    QImage &m_image;
    QPainter m_painter;
};

class AliasedImage final : public QPaintDevice {
public:
    explicit AliasedImage(QImage &image)
        : m_image(image)
        , m_engine(image)
    {
    }

    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_image.width();
        case PdmHeight:
            return m_image.height();
        case PdmWidthMM:
            return m_image.widthMM();
        case PdmHeightMM:
            return m_image.heightMM();
        case PdmNumColors:
            return m_image.colorCount();
        case PdmDepth:
            return m_image.depth();
        case PdmDpiX:
            return m_image.logicalDpiX();
        case PdmDpiY:
            return m_image.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_image.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_image.physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this value by the same scale, so the ratio comes out as 1, in step with
            // the case above.
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QImage &m_image;
    // Mutable because paintEngine() is const but has to hand out a pointer that can be painted
    // through.
    mutable AliasedEngine m_engine;
};

} // namespace

// Returns a null image when the SVG cannot be parsed. The document is fitted to the whole of size,
// so its edges stay on whole pixels only if the scale keeps them there: at twice its own size an
// edge at 3 lands on 6, at one and a half times on 4.5.
QImage renderSvg(const QByteArray &svg, QSize size, QRgb background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return {};
    }
    AliasedImage device(image);
    QPainter painter(&device);
    renderer.render(&painter, QRectF(0, 0, size.width(), size.height()));
    return image;
}

} // namespace test
