/*
 * Turns canvas-pixel drawing calls into device pixels of one QImage. A drawing call takes its
 * geometry from m_grid, its colours from m_colors and its glyphs from m_glyphs, then hands plain
 * pixel work to the fill, line and glyph painters. Order matters at a fractional ratio: an
 * outlined Rectangle leaves its frame in m_grid, and later boxes and texts inside that frame are
 * placed relative to it. m_system keeps the colours as given and m_colors is rebuilt from it, so a
 * light window substituted for legibility can be dropped again when the palette changes.
 */
#include "platform/canvas/BitmapCanvas.h"

#include "platform/canvas/GlyphCache.h"
#include "platform/canvas/LineWalk.h"
#include "platform/canvas/RowFill.h"

#include <QFont>
#include <QImage>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

// The image is held by reference and must outlive the canvas. The glyph size is computed with
// m_grid, so m_grid has to stay declared before m_glyphs.
TBitmapCanvas::TBitmapCanvas(QImage &image, const QFont &face, const ColorTable &system,
                             double ratio)
    : m_image(image)
    , m_grid(ratio)
    , m_system(system)
    , m_colors(system)
    , m_glyphs(
          std::make_unique<GlyphCache>(face, static_cast<int>(m_grid.scaled(face.pixelSize()))))
{
}

void TBitmapCanvas::setSystemColors(const ColorTable &system)
{
    m_system = system;
    resolveColors();
}

void TBitmapCanvas::keepLegible(TInks inks)
{
    m_inks = inks;
    // Opaque pixels are never 0, so this makes resolveColors() measure the new inks even when the
    // window colour has not changed.
    m_measuredWindow = 0;
    resolveColors();
}

void TBitmapCanvas::resolveColors()
{
    // Starts from the given colours each time; otherwise a light window set earlier would be
    // measured in place of the palette's.
    m_colors = m_system;
    const std::uint32_t window = m_colors.pixel(clWindow);
    if (window != m_measuredWindow) {
        m_measuredWindow = window;
        m_windowKeepsInks = windowColorKeepsInks(m_system, m_inks);
    }
    if (!m_windowKeepsInks) {
        m_colors.useLightWindow();
    }
}

// Defined here because the header merely declares GlyphCache, and unique_ptr needs the complete
// type to delete it.
TBitmapCanvas::~TBitmapCanvas() = default;

TRect TBitmapCanvas::ClipRect() const
{
    return m_grid.canvasRect(m_image.width(), m_image.height());
}

void TBitmapCanvas::LineTo(std::int32_t x, std::int32_t y)
{
    if (Pen.style() == TPenStyle::psSolid) {
        const PixelRows image = PixelRows::of(m_image);
        const std::int64_t x0 = m_grid.scaled(penX());
        const std::int64_t y0 = m_grid.scaled(penY());
        const std::int64_t width = m_grid.penPixels(Pen.width());
        const QRgb pixel = m_colors.pixel(Pen.color());
        const TDashPattern &dashes = Pen.dashes();
        if (dashes.solid()) {
            paintLine(image, x0, y0, m_grid.scaled(x), m_grid.scaled(y), width, pixel);
        } else {
            // Dash lengths are in canvas pixels and grow with the ratio: a run of 4 becomes 6 at
            // 1.5. Just the first count() entries are filled and passed on.
            std::array<double, std::tuple_size_v<decltype(dashes.runs)>> runs{};
            for (std::size_t i = 0; i < dashes.count(); ++i) {
                runs.at(i) = dashes.runs.at(i) * m_grid.ratio();
            }
            paintDashedLine(image, x0, y0, m_grid.scaled(x), m_grid.scaled(y), width, pixel,
                            std::span(runs.data(), dashes.count()));
        }
    }
    // The pen moves even when it is clear and nothing was painted, so a chain of LineTo calls
    // keeps its place.
    MoveTo(x, y);
}

void TBitmapCanvas::fillWithBrush(const PixelRows &image, DeviceRect rect)
{
    const QRgb brush = m_colors.pixel(Brush.color());
    const THatch &hatch = Brush.hatch();
    if (hatch.none()) {
        fillRect(image, rect, brush);
    } else {
        fillHatched(image, rect, brush, hatch, m_colors.pixel(hatch.color), m_grid.ratio());
    }
}

void TBitmapCanvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const PixelRows image = PixelRows::of(m_image);
    const bool solidBrush = Brush.style() == TBrushStyle::bsSolid;
    if (Pen.style() == TPenStyle::psClear) {
        if (solidBrush) {
            // The column and row left out are those of the frame's grid, so that stripes
            // tile a box's inside at any ratio and stop at its outline.
            fillWithBrush(image, m_grid.place(x1, y1, std::int64_t{x2} - 1, std::int64_t{y2} - 1));
        }
        return;
    }
    const QRgb pen = m_colors.pixel(Pen.color());
    // Besides measuring, this call makes the rectangle the grid's current frame, so it must run
    // for every outlined box, including one that lies off the image.
    const auto [outer, band, roomy] = m_grid.outline(x1, y1, x2, y2, Pen.width());
    const DeviceRect inside{outer.left + band, outer.top + band, outer.right - band,
                            outer.bottom - band};
    // The quick path needs an outline wholly on the image with room inside it. A hatched brush
    // leaves the inside out of fillFramed and lays it separately.
    if (roomy && image.clipped(outer) == outer) {
        const bool plain = Brush.hatch().none();
        fillFramed(image, outer, band, pen, solidBrush && plain, m_colors.pixel(Brush.color()));
        if (solidBrush && !plain) {
            fillWithBrush(image, inside);
        }
        return;
    }
    if (solidBrush) {
        fillWithBrush(image, inside);
    }
    // The four strips are clamped to the outer box because a thick pen can exceed it. At ratio 1,
    // a 3 by 3 box with pen width 2 gets top rows 0 to 1 and bottom rows 1 to 2, which overlap but
    // do not spill out.
    fillRect(image, {outer.left, outer.top, outer.right, std::min(outer.top + band, outer.bottom)},
             pen);
    fillRect(image,
             {outer.left, std::max(outer.bottom - band, outer.top), outer.right, outer.bottom},
             pen);
    fillRect(image, {outer.left, outer.top, std::min(outer.left + band, outer.right), outer.bottom},
             pen);
    fillRect(image,
             {std::max(outer.right - band, outer.left), outer.top, outer.right, outer.bottom}, pen);
}

void TBitmapCanvas::FillRect(const TRect &rect)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        fillWithBrush(PixelRows::of(m_image),
                      m_grid.place(rect.Left, rect.Top, rect.Right, rect.Bottom));
    }
}

void TBitmapCanvas::TextRect(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text)
{
    const std::optional<GlyphPlacement> at = placeText(rect, x, y, text);
    if (!at) {
        return;
    }
    const PixelRows image = PixelRows::of(m_image);
    // Stamping uses pixel offsets computed for this image's pitch; when it declines, the same
    // glyphs are painted span by span within the clip.
    if (!stampInside(image, at->run->glyphs(image.pitch), *at)) {
        paintSpans(image, *at, 0, 0);
    }
}

void TBitmapCanvas::TextOutline(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text)
{
    if (Brush.style() == TBrushStyle::bsSolid) {
        // Each text fills the rectangle again over the ones before it. A position beyond the
        // 32-bit range lies off any image and is left out.
        constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
        // The last pass is the one that stays visible: for (10, 20) that is the text at (11, 21).
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            for (std::int64_t dy = -1; dy <= 1; ++dy) {
                // dx and dy are 64-bit, so the sums cannot wrap before the range test.
                const std::int64_t at[] = {x + dx, y + dy};
                if (at[0] >= Lowest && at[0] <= Highest && at[1] >= Lowest && at[1] <= Highest) {
                    TextRect(rect, static_cast<std::int32_t>(at[0]),
                             static_cast<std::int32_t>(at[1]), text);
                }
            }
        }
        return;
    }
    const std::optional<GlyphPlacement> at = placeText(rect, x, y, text);
    if (!at) {
        return;
    }
    // The ring is as thick as the glyphs' own strokes at the device size: whole device pixels
    // per canvas pixel, rounded down. A thicker ring swamps the one-pixel strokes of a label
    // rasterised at 1.5 or 1.75.
    const std::int64_t reach = std::max<std::int64_t>(1, static_cast<std::int64_t>(m_grid.ratio()));
    const PixelRows image = PixelRows::of(m_image);
    if (stampInside(image, at->run->ring(image.pitch, static_cast<std::int32_t>(reach)), *at)) {
        return;
    }
    // Stepping by reach gives nine offsets at any ratio: at 2.5 reach is 2 and the offsets are -2,
    // 0 and 2 each way.
    for (std::int64_t dx = -reach; dx <= reach; dx += reach) {
        for (std::int64_t dy = -reach; dy <= reach; dy += reach) {
            paintSpans(image, *at, dx, dy);
        }
    }
}

std::optional<GlyphPlacement> TBitmapCanvas::placeText(const TRect &rect, std::int32_t x,
                                                       std::int32_t y, QStringView text)
{
    const PixelRows image = PixelRows::of(m_image);
    const DeviceRect box = m_grid.place(rect.Left, rect.Top, rect.Right, rect.Bottom);
    // The background is painted before the text is looked up, so callers must not fill the box
    // again.
    if (Brush.style() == TBrushStyle::bsSolid) {
        fillWithBrush(image, box);
    }
    const DeviceRect clip = image.clipped(box);
    if (clip.empty()) {
        return std::nullopt;
    }
    // The run is borrowed from the cache, not owned. The origin is mapped with the text's
    // rectangle, so that text and background follow the same frame.
    return GlyphPlacement{clip, &m_glyphs->find(text, Font.style()), m_grid.originX(x, rect),
                          m_grid.originY(y, rect), m_colors.pixel(Font.color())};
}

// Measuring uses the same cached run as drawing, so measuring a label and then painting it in the
// same style rasterises it once.
int TBitmapCanvas::TextWidth(QStringView text)
{
    return m_glyphs->find(text, Font.style()).width;
}

int TBitmapCanvas::TextHeight(QStringView text)
{
    return m_glyphs->find(text, Font.style()).height;
}
