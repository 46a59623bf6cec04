#pragma once

#include "Canvas.h"
#include "ColorTable.h"
#include "Legibility.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class QFont;
class QImage;

class GlyphCache;
struct GlyphRun;
struct PixelStamp;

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
    void TextRect(const TRect &rect, std::int32_t x, std::int32_t y,
                  std::string_view text) override;
    // The nine positions are painted in one pass.
    void TextOutline(const TRect &rect, std::int32_t x, std::int32_t y,
                     std::string_view text) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;

private:
    // The colours drawn with: the system colours given, with a light window where the inks
    // need one.
    void resolveColors();

    struct DeviceRect {
        std::int64_t left, top, right, bottom;
        friend bool operator==(const DeviceRect &, const DeviceRect &) = default;
    };
    // A length or coordinate in device pixels: times the ratio, rounded half up.
    std::int64_t scaled(std::int64_t value) const;
    // A pen `width` canvas pixels wide, in device pixels: never thinner than one.
    std::int64_t penPixels(std::int64_t width) const;
    DeviceRect toDevice(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom) const;
    // The rectangle in device pixels: on the frame's grid when it lies inside the frame,
    // otherwise each edge scaled.
    DeviceRect place(std::int64_t left, std::int64_t top, std::int64_t right,
                     std::int64_t bottom) const;
    bool insideFrame(std::int64_t left, std::int64_t top, std::int64_t right,
                     std::int64_t bottom) const;
    // A coordinate on one axis of the frame, whose logical edges lo and hi lie at device
    // columns (or rows) deviceLo and deviceHi.
    std::int64_t acrossFrame(std::int64_t value, std::int64_t lo, std::int64_t hi,
                             std::int64_t deviceLo, std::int64_t deviceHi) const;
    // An outlined rectangle keeps its size: its outline is penPixels wide and its inside the
    // inside's own size scaled, wherever it lies.
    DeviceRect outlined(std::int64_t left, std::int64_t top, std::int64_t right,
                        std::int64_t bottom, std::int64_t penWidth) const;
    DeviceRect clipped(DeviceRect rect) const;
    // `pixel` is already resolved to the image's 0xAARRGGBB.
    void fill(DeviceRect rect, std::uint32_t pixel);
    // Where a text goes: its rectangle on the image, its glyphs, its origin in device pixels
    // and its colour.
    struct TextPlacement {
        DeviceRect clip;
        GlyphRun *run;
        std::int64_t originX, originY;
        std::uint32_t pixel;
    };
    // Fills the text's rectangle when the brush is solid; nothing when it misses the image.
    std::optional<TextPlacement> placeText(const TRect &rect, std::int32_t x, std::int32_t y,
                                           std::string_view text);
    std::int64_t rowPixels() const;
    // Paints the stamp at the text's origin when it lies wholly inside the clip; false otherwise.
    bool stampInside(const PixelStamp &stamp, const TextPlacement &at);
    // The glyphs moved by (dx, dy) device pixels, clipped.
    void paintSpans(const TextPlacement &at, std::int64_t dx, std::int64_t dy);
    void framedFill(DeviceRect outer, std::int64_t penWidth, std::uint32_t pen, bool filled,
                    std::uint32_t brush);
    void thickLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                   std::int64_t width, std::uint32_t pixel);

    // The last outlined rectangle, in canvas and in device pixels, with its outline's width.
    struct Frame {
        bool valid = false;
        std::int64_t left = 0, top = 0, right = 0, bottom = 0;
        DeviceRect device{};
        std::int64_t border = 0, band = 0;
    };

    QImage &m_image;
    double m_ratio;
    // The ratio when it is a whole number, which keeps every computation in integers; 0 when
    // it is not.
    int m_scale;
    Frame m_frame;
    ColorTable m_system;
    ColorTable m_colors;
    TInks m_inks;
    // The window colour that the inks were last measured against, and the outcome:
    // measured again only when it changes.
    std::uint32_t m_measuredWindow = 0;
    bool m_windowKeepsInks = true;
    std::unique_ptr<GlyphCache> m_glyphs;
};
