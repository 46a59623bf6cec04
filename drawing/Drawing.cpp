#include "drawing/Drawing.h"

#include "drawing/Checked.h"
#include "drawing/TableNames.h"

#include <array>

using checked::add;
using checked::mul;
using checked::sub;

namespace {

constexpr std::int32_t BoxesPerRow = 12;
constexpr std::int32_t BoxPenWidth = 1;
constexpr std::int32_t DecanateSignSpread = 10;

constexpr TRaySet raySetOf(std::uint8_t rayIndex)
{
    return static_cast<TRaySet>(1U << rayIndex);
}

} // namespace

std::int32_t ChartLayout::boxLeft(std::int32_t index) const
{
    return add(add(left, mul(index, add(boxWidth, gap))), gap);
}

std::int32_t ChartLayout::boxRight(std::int32_t index) const
{
    return add(boxLeft(index), boxWidth);
}

std::int32_t ChartLayout::anchorX(std::int32_t index) const
{
    return add(boxLeft(index), checked::div(boxWidth, 2));
}

ChartLineEnds LineEnds(const ChartLayout &layout, const ChartLine &line)
{
    ChartLineEnds ends{0, layout.signBottom, 0, layout.planetTop};
    if (line.kind == ChartLine::Kind::Rulership) {
        // Lines of one sign move right together, one pen pair per place.
        const std::int32_t offset = mul(mul(line.place, 2), ChartLinePenWidth);
        ends.startX = add(layout.anchorX(line.sign), offset);
        ends.endX = add(layout.anchorX(line.planet), offset);
    } else {
        // Fanned out by -10, 0, +10 at the sign, -8, -4, 0 at the planet.
        const std::int32_t k = line.place;
        ends.startX = add(layout.anchorX(line.sign), mul(sub(k, 1), DecanateSignSpread));
        ends.endX = add(layout.anchorX(line.planet), mul(mul(sub(k, 2), 2), ChartLinePenWidth));
    }
    return ends;
}

ChartLayout LayoutChart(const TRect &rect)
{
    const std::int32_t width = sub(rect.Right, rect.Left);
    const std::int32_t height = sub(rect.Bottom, rect.Top);

    ChartLayout layout;
    layout.left = rect.Left;
    layout.boxWidth = checked::roundHalfEven(static_cast<long double>(width) / (BoxesPerRow + 2));
    layout.gap = checked::roundHalfEven(static_cast<long double>(mul(2, layout.boxWidth)) /
                                        (BoxesPerRow + 1));
    layout.boxHeight = checked::div(height, 10);
    layout.signTop = add(rect.Top, checked::div(height, 10));
    layout.signBottom = add(layout.signTop, layout.boxHeight);
    // Multiply before dividing: 8 * 248 / 10 is 198, not 8 * 24.
    layout.planetTop = add(rect.Top, checked::div(mul(8, height), 10));
    layout.planetBottom = add(layout.planetTop, layout.boxHeight);
    return layout;
}

void DrawRulershipChart(TCanvas &canvas, const TRect &rect, const ChartSelection &selection)
{
    const ChartLayout layout = LayoutChart(rect);
    std::array<bool, SignCount> signTookPart{};
    std::array<bool, PlanetCount> planetTookPart{};

    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    canvas.Pen.setWidth(ChartLinePenWidth);

    ForEachChartLine(selection, [&](const ChartLine &line) {
        canvas.Pen.setColor(line.kind == ChartLine::Kind::Rulership
                                ? RulershipColors.at(line.system)
                                : DecanateColors.at(line.place));
        const ChartLineEnds ends = LineEnds(layout, line);
        canvas.MoveTo(ends.startX, ends.startY);
        canvas.LineTo(ends.endX, ends.endY);
        signTookPart.at(line.sign) = true;
        planetTookPart.at(line.planet) = true;
    });

    canvas.Pen.setWidth(BoxPenWidth);
    canvas.Font.setStyle({});
    for (std::int32_t s = 0; s < BoxesPerRow; ++s) {
        const TRect box{layout.boxLeft(s), layout.signTop, layout.boxRight(s), layout.signBottom};
        const TRaySet rays = signTookPart.at(s) ? SignRays.at(s) : TRaySet{0};
        DrawLabelledBox(canvas, box, TableName(NameTable::SignLabels, static_cast<std::size_t>(s)),
                        rays);
    }

    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    canvas.Pen.setWidth(BoxPenWidth);
    canvas.Font.setStyle({});
    for (std::int32_t p = 0; p < BoxesPerRow; ++p) {
        const TRect box{layout.boxLeft(p), layout.planetTop, layout.boxRight(p),
                        layout.planetBottom};
        canvas.Font.setStyle(IsNonSacred(p) ? TFontStyles(TFontStyle::fsItalic) : TFontStyles());
        const TRaySet rays = planetTookPart.at(p) ? raySetOf(PlanetRay.at(p)) : TRaySet{0};
        DrawLabelledBox(canvas, box,
                        TableName(NameTable::PlanetLabels, static_cast<std::size_t>(p)), rays);
    }

    canvas.Brush.setStyle(TBrushStyle::bsClear);
}

void PaintChart(TCanvas &canvas, const ChartSelection &selection)
{
    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    canvas.Brush.setColor(clWindow);
    canvas.FillRect(canvas.ClipRect());
    // Leaves the brush white, which every box is first filled with.
    canvas.Brush.setStyle(TBrushStyle::bsClear);
    DrawRulershipChart(canvas, canvas.ClipRect(), selection);
}

void DrawLabelledBox(TCanvas &canvas, TRect boxRect, QStringView label, TRaySet rays)
{
    const std::int32_t boxWidth = sub(boxRect.Right, boxRect.Left);
    const std::int32_t boxHeight = sub(boxRect.Bottom, boxRect.Top);

    const TBrushStyle brushStyle = canvas.Brush.style();
    const std::uint8_t m = CountRays(rays);
    canvas.Pen.setStyle(TPenStyle::psSolid);
    canvas.Pen.setColor(clWindowText);
    if (m > 0) {
        // The stripes cover the whole inside, so filling it first would be painted over.
        canvas.Brush.setStyle(TBrushStyle::bsClear);
    }
    canvas.Rectangle(boxRect.Left, boxRect.Top, boxRect.Right, boxRect.Bottom);
    canvas.Brush.setStyle(TBrushStyle::bsSolid);

    // Each stripe after the first starts one column early and the clear pen leaves the last
    // column of every rectangle unfilled, so the stripes tile the box without gaps.
    std::int32_t k = 0;
    canvas.Pen.setStyle(TPenStyle::psClear);
    for (std::uint8_t i = 0; i < RayCount; ++i) {
        if (((rays >> i) & 1U) == 0) {
            continue;
        }
        k = add(k, 1);
        canvas.Brush.setColor(RayColors.at(i));
        std::int32_t x1 = add(boxRect.Left, checked::roundHalfEvenPart(k - 1, m, boxWidth));
        if (k > 1) {
            x1 = sub(x1, 1);
        }
        const std::int32_t x2 = add(boxRect.Left, checked::roundHalfEvenPart(k, m, boxWidth));
        canvas.Rectangle(x1, boxRect.Top, x2, boxRect.Bottom);
    }

    canvas.Brush.setStyle(TBrushStyle::bsClear);
    canvas.Pen.setStyle(TPenStyle::psSolid);

    const std::int32_t textWidth = canvas.TextWidth(label);
    const std::int32_t textHeight = canvas.TextHeight(label);
    const std::int32_t x0 = add(boxRect.Left, checked::div(sub(boxWidth, textWidth), 2));
    const std::int32_t y0 = add(boxRect.Top, checked::div(sub(boxHeight, textHeight), 2));

    canvas.Font.setColor(clWindowText);
    canvas.TextOutline(boxRect, x0, y0, label);
    canvas.Font.setColor(clWindow);
    canvas.TextRect(boxRect, x0, y0, label);

    canvas.Brush.setStyle(brushStyle);
}
