#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/ColorTable.h"
#include "platform/canvas/DeviceGrid.h"
#include "platform/canvas/GlyphPaint.h"
#include "platform/canvas/Legibility.h"

#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>

class QFont;
class QImage;

class GlyphCache;

// Draws on an RGB32 image with exact pixel rules and no antialiasing. The image has `ratio`
// device pixels per canvas pixel; docs/scaling.md gives how positions, widths and boxes are
// rounded when the ratio is not a whole number. Text is in the face given, whose pixel size
// is the character height in canvas pixels, rasterised at the device's own pixel size; every
// label is rasterised once and reused, so steady-state drawing allocates nothing. System
// colours resolve as the table given has them.
class TBitmapCanvas final : public TCanvas {
public:
    TBitmapCanvas(QImage &image, const QFont &face, const ColorTable &system, double ratio = 1);
    ~TBitmapCanvas() override;

    // The system colours to draw with from now on, after the palette has changed.
    void setSystemColors(const ColorTable &system);
    // The inks that the window colour must keep readable: when the palette's would not, the
    // canvas keeps a light window of its own (Legibility.h).
    void keepLegible(TInks inks);

    // The whole image, in canvas pixels.
    TRect ClipRect() const override;

    void LineTo(std::int32_t x, std::int32_t y) override;
    // An outlined rectangle becomes the frame that later shapes and texts inside it are
    // placed on, so that at a fractional ratio every box comes out alike.
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void FillRect(const TRect &rect) override;
    void TextRect(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text) override;
    // The nine positions are painted in one pass.
    void TextOutline(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text) override;
    int TextWidth(QStringView text) override;
    int TextHeight(QStringView text) override;

private:
    // The colours drawn with: the system colours given, with a light window where the inks
    // need one.
    void resolveColors();
    // The brush's colour, and its hatch over it, across the rectangle.
    void fillWithBrush(const PixelRows &image, DeviceRect rect);
    // Fills the text's rectangle when the brush is solid; nothing when it misses the image.
    std::optional<GlyphPlacement> placeText(const TRect &rect, std::int32_t x, std::int32_t y,
                                            QStringView text);

    QImage &m_image;
    DeviceGrid m_grid;
    ColorTable m_system;
    ColorTable m_colors;
    TInks m_inks;
    // The window colour that the inks were last measured against, and the outcome:
    // measured again only when it changes.
    std::uint32_t m_measuredWindow = 0;
    bool m_windowKeepsInks = true;
    std::unique_ptr<GlyphCache> m_glyphs;
};
