#pragma once

#include "platform/canvas/Color.h"
#include "platform/canvas/Patterns.h"
#include "platform/faces/FontStyles.h"

#include <QStringView>

#include <cstdint>

// A rectangle in canvas pixels; Right and Bottom are exclusive.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    friend bool operator==(const TRect &, const TRect &) = default;
};

enum class TBrushStyle { bsSolid, bsClear };
enum class TPenStyle { psSolid, psClear };

class TBrush {
public:
    TBrushStyle style() const { return m_style; }
    // A brush made clear turns plain white, and stays so when it is made solid again.
    void setStyle(TBrushStyle style)
    {
        m_style = style;
        if (style == TBrushStyle::bsClear) {
            m_color = clWhite;
            m_hatch = {};
        }
    }
    TColor color() const { return m_color; }
    void setColor(TColor color) { m_color = color; }
    // What a solid brush lays over its colour wherever it fills.
    const THatch &hatch() const { return m_hatch; }
    void setHatch(const THatch &hatch) { m_hatch = hatch; }

private:
    TBrushStyle m_style = TBrushStyle::bsSolid;
    TColor m_color = clWhite;
    THatch m_hatch;
};

class TPen {
public:
    TPenStyle style() const { return m_style; }
    void setStyle(TPenStyle style) { m_style = style; }
    TColor color() const { return m_color; }
    void setColor(TColor color) { m_color = color; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width < 1 ? 1 : width; }
    // The dashes a line is drawn in; outlines are always solid.
    const TDashPattern &dashes() const { return m_dashes; }
    void setDashes(const TDashPattern &dashes) { m_dashes = dashes; }

private:
    TPenStyle m_style = TPenStyle::psSolid;
    TColor m_color = clBlack;
    int m_width = 1;
    TDashPattern m_dashes;
};

class TFont {
public:
    TFontStyles style() const { return m_style; }
    void setStyle(TFontStyles style) { m_style = style; }
    TColor color() const { return m_color; }
    void setColor(TColor color) { m_color = color; }

private:
    TFontStyles m_style;
    TColor m_color = clWindowText;
};

// What a drawing draws on: a pen, a brush and a font, and the shapes and texts drawn with
// them, all in whole canvas pixels. A bitmap canvas paints pixels (BitmapCanvas.h); a vector
// canvas keeps the shapes themselves (VectorCanvas.h), at the same coordinates.
class TCanvas {
public:
    virtual ~TCanvas() = default;
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // The whole drawing area.
    virtual TRect ClipRect() const = 0;

    void MoveTo(std::int32_t x, std::int32_t y)
    {
        m_penX = x;
        m_penY = y;
    }
    // A straight line from the pen position in the pen's colour, width and dashes, both end
    // points painted when they fall in a dash; the pen position moves to (x, y).
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    // With a solid pen: the outline on the first and last column and row, the inside filled
    // when the brush is solid. With a clear pen: columns x1..x2-2 and rows y1..y2-2 filled.
    virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // The rectangle filled with the brush, when the brush is solid. Every fill lays the brush's
    // hatch over its colour.
    virtual void FillRect(const TRect &rect) = 0;
    // The text with its cell's top-left corner at (x, y), clipped to rect. A solid brush
    // fills rect first; with a clear brush only the glyphs are painted.
    virtual void TextRect(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text) = 0;
    // What TextRect paints with its origin at each of the nine positions one pixel around and
    // including (x, y): the outline that sets a label off its background.
    virtual void TextOutline(const TRect &rect, std::int32_t x, std::int32_t y,
                             QStringView text) = 0;
    virtual int TextWidth(QStringView text) = 0;
    virtual int TextHeight(QStringView text) = 0;

protected:
    TCanvas() = default;

    std::int32_t penX() const { return m_penX; }
    std::int32_t penY() const { return m_penY; }

private:
    std::int32_t m_penX = 0;
    std::int32_t m_penY = 0;
};
