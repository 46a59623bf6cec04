/*
 * Turns a label into runs of glyph pixels once and returns the same run each time that text and
 * style are asked for again. find searches the runs kept so far and calls rasterise on a miss;
 * rasterise paints the text into a temporary image and scans it into spans, which pixelOffsets
 * later flattens for one row length. Runs stay for the life of the cache.
 */
#include "GlyphCache.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

QFont labelFont(int pixelSize, TFontStyles style)
{
    QFont font = uiFont(pixelSize);
    font.setBold(style.contains(TFontStyle::fsBold));
    font.setItalic(style.contains(TFontStyle::fsItalic));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

GlyphRun &GlyphCache::find(std::string_view text, TFontStyles style)
{
    // The same label is usually drawn several times in a row.
    if (m_last < m_runs.size() && m_runs[m_last].text == text && m_runs[m_last].style == style) {
        return m_runs[m_last];
    }
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i].text == text && m_runs[i].style == style) {
            m_last = i;
            return m_runs[i];
        }
    }
    // Adding a run can move the vector's storage, so a reference returned by an earlier find holds
    // only until the next miss.
    m_runs.push_back(rasterise(text, style));
    m_last = m_runs.size() - 1;
    return m_runs.back();
}

GlyphRun GlyphCache::rasterise(std::string_view text, TFontStyles style) const
{
    GlyphRun run;
    run.text = std::string(text);
    run.style = style;

    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The reported size comes from the font at its canvas size, the spans from the font at m_scale
    // times that size.
    const QFontMetrics logical(labelFont(UiFontPixelSize, style));
    run.width = logical.horizontalAdvance(qtext);
    run.height = logical.height();

    const QFont deviceFont = labelFont(UiFontPixelSize * m_scale, style);
    const QFontMetrics device(deviceFont);
    // Room for overhangs on every side: italic slants and negative bearings.
    const int pad = device.height();
    QImage mask(device.horizontalAdvance(qtext) + 2 * pad, device.height() + 2 * pad,
                QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the scan below takes alpha above zero as ink.
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setFont(deviceFont);
        painter.setPen(Qt::white);
        // drawText takes the baseline, so adding the ascent puts the cell's top at row pad.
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
            // Taking pad off makes the span relative to the cell: with pad 10, ink in columns 12
            // to 14 of row 11 becomes {1, 2, 5}.
            run.spans.push_back({y - pad, start - pad, x - pad});
        }
    }
    // Rows were scanned downwards, so the first and last spans give top and bottom; left and right
    // need the loop. Blank text keeps an empty rectangle at 0.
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

const std::vector<std::int32_t> &GlyphRun::pixelOffsets(std::int64_t rowPixels)
{
    // Offsets are kept for one row length and rebuilt when another is asked for.
    if (rowPixels != m_offsetsRowPixels) {
        m_offsets.clear();
        for (const Span &span : spans) {
            for (std::int32_t x = span.left; x < span.right; ++x) {
                m_offsets.push_back(
                    static_cast<std::int32_t>((span.row - inkTop) * rowPixels + (x - inkLeft)));
            }
        }
        m_offsetsRowPixels = rowPixels;
    }
    return m_offsets;
}
