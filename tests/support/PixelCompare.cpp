/*
 * Compares two renderings of a chart and describes where they part, as text that is empty when
 * they agree. One comparison is exact and can be limited by a predicate, the other only asks for
 * something drawn nearby. Areas of text can be worked out as a mask, by drawing each text of a
 * picture alone.
 */
#include "tests/support/PixelCompare.h"

#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/VectorPicture.h"

#include <QColor>
#include <QStringList>

#include <tuple>
#include <variant>

namespace test {

QString colorName(QRgb pixel)
{
    return QColor::fromRgb(pixel).name();
}

// The mask holds one rectangle around each text's ink, not the glyphs' own shape, widened by
// `grow` on every side. The picture's bounds are taken to start at 0, 0, as Right and Bottom serve
// as width and height.
Mask textPixels(const VectorPicture &picture, int grow)
{
    const int width = picture.bounds.Right;
    const int height = picture.bounds.Bottom;
    Mask mask(width, height);
    // Marks pixels no text has reached. The alpha must be FF, because pixel() on an RGB32 image
    // returns opaque values and the test below would otherwise never find a match.
    constexpr QRgb Untouched = 0xFF123456U;
    for (const VectorShape &shape : picture.shapes) {
        const auto *text = std::get_if<VectorText>(&shape);
        if (text == nullptr) {
            continue;
        }
        QImage scratch(width, height, QImage::Format_RGB32);
        scratch.fill(Untouched);
        TBitmapCanvas canvas(scratch, picture.face, ColorTable::paper());
        canvas.Brush.setStyle(TBrushStyle::bsClear);
        canvas.Font.setStyle(text->style);
        canvas.Font.setColor(clWindowText);
        canvas.TextOutline(picture.bounds, text->x, text->y, text->text);
        QRect ink;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (scratch.pixel(x, y) != Untouched) {
                    // Uniting with a null rectangle gives the other one, so the first inked pixel
                    // starts the box and later ones extend it.
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        // A text that leaves no ink, such as a blank, adds nothing; growing its null rectangle
        // would mask a spot near the origin.
        if (!ink.isNull()) {
            mask.insert(ink.adjusted(-grow, -grow, grow, grow));
        }
    }
    return mask;
}

// Walks the size of `expected`, so `actual` must be at least as large. All differing pixels are
// counted, but only the first eight are spelled out, to keep the message readable.
QString differences(const QImage &actual, const QImage &expected,
                    const std::function<bool(int, int)> &where)
{
    int count = 0;
    QStringList first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (!where(x, y) || actual.pixel(x, y) == expected.pixel(x, y)) {
                continue;
            }
            if (++count <= 8) {
                first << QStringLiteral("(%1, %2) %3 not %4")
                             .arg(x)
                             .arg(y)
                             .arg(colorName(actual.pixel(x, y)), colorName(expected.pixel(x, y)));
            }
        }
    }
    return count == 0 ? QString()
                      : QStringLiteral("%1 pixels differ: %2").arg(count).arg(first.join("; "));
}

// `where` must lie inside both images, as the pixel at its own position is read unchecked; only
// the neighbours are tested against the edge.
QString unmatched(const QImage &pixelChart, const QImage &svg, QRgb background, const QRect &where,
                  int reach)
{
    int count = 0;
    QStringList first;
    for (int y = where.top(); y <= where.bottom(); ++y) {
        for (int x = where.left(); x <= where.right(); ++x) {
            // Both directions are needed: the first finds marks missing from the SVG, the second
            // marks that only the SVG has.
            for (const auto &[image, other, name] : {std::tuple{&pixelChart, &svg, "pixel chart"},
                                                     std::tuple{&svg, &pixelChart, "SVG"}}) {
                const QRgb colour = image->pixel(x, y);
                if (colour == background) {
                    continue;
                }
                bool matched = false;
                for (int dy = -reach; dy <= reach && !matched; ++dy) {
                    for (int dx = -reach; dx <= reach && !matched; ++dx) {
                        const QPoint p(x + dx, y + dy);
                        // Any drawn pixel counts, whatever its colour. A reach of 1 searches the 3
                        // x 3 block around the position, a reach of 0 the position alone.
                        matched = other->rect().contains(p) && other->pixel(p) != background;
                    }
                }
                if (!matched && ++count <= 8) {
                    first << QStringLiteral("%1 has %2 at (%3, %4)")
                                 .arg(QLatin1String(name), colorName(colour))
                                 .arg(x)
                                 .arg(y);
                }
            }
        }
    }
    return count == 0 ? QString()
                      : QStringLiteral("%1 pixels with nothing near them on the other side: %2")
                            .arg(count)
                            .arg(first.join("; "));
}

} // namespace test
