/*
 * Turns a text and style into runs of glyph pixels once, then hands the same run back on later
 * lookups. A lookup tries the run used last, then the stored ones, and rasterises on a miss: the
 * text is drawn into a scratch image whose inked stretches become spans relative to the cell's
 * corner. The run later flattens those spans into stamps, built on request and rebuilt when the
 * image's row length changes.
 */
#include "platform/canvas/GlyphCache.h"

#include "platform/faces/LabelFont.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <span>

// The reference holds only until a later call adds a run, since growing the vector may move them
// all.
GlyphRun &GlyphCache::find(QStringView text, TFontStyles style)
{
    // The same label is usually drawn several times in a row.
    if (m_last < m_runs.size() && m_runs[m_last].style == style && m_runs[m_last].text == text) {
        return m_runs[m_last];
    }
    const std::uint64_t key = keyOf(text, style);
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        // Two texts may share a key, so style and text still decide; the key only spares string
        // comparisons.
        if (m_runs[i].key == key && m_runs[i].style == style && m_runs[i].text == text) {
            m_last = i;
            return m_runs[i];
        }
    }
    m_runs.push_back(rasterise(text, style));
    m_runs.back().key = key;
    m_last = m_runs.size() - 1;
    return m_runs.back();
}

std::uint64_t GlyphCache::keyOf(QStringView text, TFontStyles style)
{
    // FNV-1a.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::uint8_t byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    for (const QChar c : text) {
        mix(static_cast<std::uint8_t>(c.unicode() & 0xff));
        mix(static_cast<std::uint8_t>(c.unicode() >> 8));
    }
    // Separate bytes make bold alone and italic alone feed the hash different input.
    mix(style.contains(TFontStyle::fsBold) ? 1 : 0);
    mix(style.contains(TFontStyle::fsItalic) ? 1 : 0);
    return hash;
}

GlyphRun GlyphCache::rasterise(QStringView text, TFontStyles style) const
{
    GlyphRun run;
    run.text = text.toString();
    run.style = style;

    const QString &qtext = run.text;
    const QFont deviceFont = labelFont(m_face, m_devicePixelSize, style);
    const QFontMetrics device(deviceFont);
    const int deviceWidth = device.horizontalAdvance(qtext);
    // At one device pixel per pixel the text is measured once: shaping it is most of the work.
    if (m_devicePixelSize == m_face.pixelSize()) {
        run.width = deviceWidth;
        run.height = device.height();
    } else {
        const QFontMetrics logical(labelFont(m_face, m_face.pixelSize(), style));
        run.width = logical.horizontalAdvance(qtext);
        run.height = logical.height();
    }

    // Room for overhangs on every side: italic slants and negative bearings.
    const int pad = device.height();
    QImage mask(deviceWidth + 2 * pad, device.height() + 2 * pad,
                QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the scan below takes any non-zero alpha for ink.
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(deviceFont);
        painter.setPen(Qt::white);
        // drawText takes the baseline, so adding the ascent puts the cell's top-left corner at
        // (pad, pad), which the spans subtract again.
        painter.drawText(QPoint(pad, pad + device.ascent()), qtext);
    }

    for (int y = 0; y < mask.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        int x = 0;
        while (x < mask.width()) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.width() && qAlpha(line[x]) != 0) {
                ++x;
            }
            // With pad 16, ink in mask columns 18 to 20 ends the loop at x = 21 and gives left 2,
            // right 5; ink in the padding gives negative values.
            run.spans.push_back({y - pad, start - pad, x - pad});
        }
    }
    // Rows were scanned downwards, so the first and last span give top and bottom, while left and
    // right need a look at every span. Without ink the bounds stay 0.
    if (!run.spans.empty()) {
        run.inkLeft = run.spans.front().left;
        run.inkRight = run.spans.front().right;
        run.inkTop = run.spans.front().row;
        run.inkBottom = run.spans.back().row + 1;
        for (const GlyphRun::Span &span : run.spans) {
            run.inkLeft = std::min(run.inkLeft, span.left);
            run.inkRight = std::max(run.inkRight, span.right);
        }
    }
    return run;
}

const PixelStamp &GlyphRun::glyphs(std::int64_t rowPixels)
{
    return stamp(m_glyphs, rowPixels, 0);
}

const PixelStamp &GlyphRun::ring(std::int64_t rowPixels, std::int32_t reach)
{
    return stamp(m_ring, rowPixels, reach);
}

// Builds `target` for this image width, once: the glyph pixels moved by every combination
// of -reach, 0 and +reach across and down (with reach 0, the glyph pixels themselves).
const PixelStamp &GlyphRun::stamp(PixelStamp &target, std::int64_t rowPixels, std::int32_t reach)
{
    if (target.rowPixels == rowPixels) {
        return target;
    }
    target.left = inkLeft - reach;
    target.top = inkTop - reach;
    target.right = inkRight + reach;
    target.bottom = inkBottom + reach;
    const std::int32_t width = target.right - target.left;
    // Moved copies can overlap; marking pixels first lists each one once, in row order.
    std::vector<bool> covered(static_cast<std::size_t>(width) *
                              static_cast<std::size_t>(target.bottom - target.top));
    // With reach 0 the three moves are one.
    const std::array<std::int32_t, 3> allMoves{0, -reach, reach};
    const std::span<const std::int32_t> moves(allMoves.data(), reach == 0 ? 1 : 3);
    for (const Span &span : spans) {
        for (const std::int32_t dy : moves) {
            for (const std::int32_t dx : moves) {
                const std::int32_t row = span.row + dy - target.top;
                for (std::int32_t x = span.left + dx; x < span.right + dx; ++x) {
                    covered[static_cast<std::size_t>(row * width + x - target.left)] = true;
                }
            }
        }
    }
    target.offsets.clear();
    for (std::size_t i = 0; i < covered.size(); ++i) {
        if (covered[i]) {
            const auto row = static_cast<std::int64_t>(i) / width;
            const auto column = static_cast<std::int64_t>(i) % width;
            // With rowPixels 100, the pixel at row 2, column 3 becomes offset 203.
            target.offsets.push_back(static_cast<std::int32_t>(row * rowPixels + column));
        }
    }
    target.rowPixels = rowPixels;
    return target;
}
