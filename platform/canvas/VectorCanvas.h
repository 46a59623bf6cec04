#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/ColorTable.h"
#include "platform/canvas/VectorPicture.h"

// Records what is drawn on it as shapes, at the integer coordinates the bitmap canvas paints
// them at (ratio 1) and with texts measured as the bitmap canvas measures them, so that a
// picture drawn here is the bitmap's drawing, only free of resolution.
class TVectorCanvas final : public TCanvas {
public:
    // A drawing area of `bounds`, texts in `face` (its pixel size is the character height),
    // system colours as `colors` has them.
    TVectorCanvas(TRect bounds, const QFont &face, const ColorTable &colors);

    const VectorPicture &picture() const { return m_picture; }

    TRect ClipRect() const override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void FillRect(const TRect &rect) override;
    void TextRect(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text) override;
    void TextOutline(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text) override;
    int TextWidth(QStringView text) override;
    int TextHeight(QStringView text) override;

private:
    void fill(const TRect &rect);
    // The brush's hatch in its resolved colour, when it has one.
    std::optional<VectorHatch> hatch() const;
    // The text at (x, y) in the font's style, neither filled nor ringed yet.
    VectorText placeText(const TRect &rect, std::int32_t x, std::int32_t y, QStringView text) const;

    ColorTable m_colors;
    VectorPicture m_picture;
};
