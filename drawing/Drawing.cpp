/*
 * Lays out and paints the chart: two rows of twelve boxes with lines running between them.
 * PaintChart clears the canvas and hands its clip rectangle to DrawRulershipChart, which takes its
 * geometry from LayoutChart, paints the lines that ForEachChartLine passes it and notes which
 * boxes they join. The boxes come after the lines, because DrawLabelledBox is given rays to show
 * only for a box that some line reached. Brush, pen and font settings stay in the canvas from one
 * call to the next, so the order in which they are set matters.
 */
#include "drawing/Drawing.h"

#include "drawing/Checked.h"
#include "drawing/TableNames.h"

#include <algorithm>
#include <array>
#include <optional>

using checked::add;
using checked::mul;
using checked::sub;

namespace {

// Bounds the loops over both rows, whose arrays are sized by SignCount and PlanetCount and read
// with at(), so a value above either count would throw.
constexpr std::int32_t BoxesPerRow = 12;
constexpr std::int32_t BoxPenWidth = 1;
// Pixels between neighbouring decanate lines at the sign. At the planet the step is twice the pen
// width, 4 pixels, so the fan narrows from 20 pixels to 8.
constexpr std::int32_t DecanateSignSpread = 10;

// Bit i stands for ray index i, the same numbering by which DrawLabelledBox tests its set.
constexpr TRaySet raySetOf(std::uint8_t rayIndex)
{
    return static_cast<TRaySet>(1U << rayIndex);
}

// What a hatch leaves plain of a stripe's fill (columns x1 to x2 - 2, the box's rows but its
// last), so that the label's ring stands out: the label's cell, a pixel wider each side. In 64
// bits, since a box at the end of the range has its cell beyond it.
std::optional<TRect> plainUnderLabel(const TRect &box, std::int32_t x1, std::int32_t x2,
                                     std::int32_t textWidth, std::int32_t textHeight)
{
    // The same centring, truncated toward zero, as x0 and y0 in DrawLabelledBox. If one changes
    // the other must too, or the plain patch slips away from the label.
    const std::int64_t x0 = box.Left + (std::int64_t{box.Right} - box.Left - textWidth) / 2;
    const std::int64_t y0 = box.Top + (std::int64_t{box.Bottom} - box.Top - textHeight) / 2;
    // For a box from 0 to 50 and a label 20 wide, x0 is 15 and the cell runs from 14 to 36. Two
    // stripes, 0 to 25 and 24 to 50, then get 14 to 24 and 24 to 36, which meet without
    // overlapping.
    const std::int64_t left = std::max<std::int64_t>(x1, x0 - 1);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t{x2} - 1, x0 + textWidth + 1);
    const std::int64_t top = std::max<std::int64_t>(box.Top, y0);
    const std::int64_t bottom =
        std::min<std::int64_t>(std::int64_t{box.Bottom} - 1, y0 + textHeight);
    // A stripe beside the label has no share of its cell. With four stripes in that box the first
    // ends at 12, so left is 14 and right is 11.
    if (left >= right || top >= bottom) {
        return std::nullopt;
    }
    // Each edge has been clamped to the stripe and the box by now, so narrowing to 32 bits loses
    // nothing.
    return TRect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                 static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

} // namespace

std::int32_t ChartLayout::boxLeft(std::int32_t index) const
{
    // A gap comes before the first box as well: with a width of 50 and a gap of 8, boxes 0 and 1
    // start 8 and 66 pixels from the chart's left.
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

TColor LineColor(ChartStyle style, const ChartLine &line)
{
    // A decanate line is coloured by its decanate, not its system, so lines of two decanate
    // systems share the same colours. LineDashes chooses in the same way.
    const TChartStyleTable &table = StyleTable(style);
    return line.kind == ChartLine::Kind::Rulership ? table.rulershipColors.at(line.system).color
                                                   : table.decanateColors.at(line.place).color;
}

TDashPattern LineDashes(ChartStyle style, const ChartLine &line)
{
    if (!StyleTable(style).patterned) {
        return {};
    }
    return {line.kind == ChartLine::Kind::Rulership ? RulershipDashes.at(line.system).runs
                                                    : DecanateDashes.at(line.place).runs};
}

THatch RayHatch(ChartStyle style, std::size_t ray)
{
    const TChartStyleTable &table = StyleTable(style);
    if (!table.patterned) {
        return {};
    }
    return {RayHatches.at(ray).tile, table.hatchColors.at(ray)};
}

// Twelve boxes and thirteen gaps share the width: a box takes a fourteenth, and the two box widths
// left over are split among the gaps. A width of 700 gives boxes of 50 and gaps of 100 / 13,
// rounded to 8. Rounding lets the row end a few pixels off the right edge, here at 696 plus the
// last gap. Extents or products beyond 32 bits raise std::overflow_error.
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

void DrawRulershipChart(TCanvas &canvas, const TRect &rect, const ChartSelection &selection,
                        ChartStyle style)
{
    const ChartLayout layout = LayoutChart(rect);
    std::array<bool, SignCount> signTookPart{};
    std::array<bool, PlanetCount> planetTookPart{};

    // DrawLabelledBox puts back the brush style it finds, so this stays solid from box to box and
    // a box without rays is filled.
    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    canvas.Pen.setWidth(ChartLinePenWidth);

    ForEachChartLine(selection, [&](const ChartLine &line) {
        canvas.Pen.setColor(LineColor(style, line));
        canvas.Pen.setDashes(LineDashes(style, line));
        const ChartLineEnds ends = LineEnds(layout, line);
        canvas.MoveTo(ends.startX, ends.startY);
        canvas.LineTo(ends.endX, ends.endY);
        // Noted while painting, so a ticked sign or planet that no line reaches still counts as
        // taking no part.
        signTookPart.at(line.sign) = true;
        planetTookPart.at(line.planet) = true;
    });
    // The pen keeps its dashes, and the box outlines are drawn with the same pen.
    canvas.Pen.setDashes({});

    canvas.Pen.setWidth(BoxPenWidth);
    canvas.Font.setStyle({});
    for (std::int32_t s = 0; s < BoxesPerRow; ++s) {
        const TRect box{layout.boxLeft(s), layout.signTop, layout.boxRight(s), layout.signBottom};
        const TRaySet rays = signTookPart.at(s) ? SignRays.at(s) : TRaySet{0};
        DrawLabelledBox(canvas, box, TableName(NameTable::SignLabels, static_cast<std::size_t>(s)),
                        rays, style);
    }

    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    canvas.Pen.setWidth(BoxPenWidth);
    canvas.Font.setStyle({});
    for (std::int32_t p = 0; p < BoxesPerRow; ++p) {
        const TRect box{layout.boxLeft(p), layout.planetTop, layout.boxRight(p),
                        layout.planetBottom};
        // Set before the call because DrawLabelledBox measures the label in the current font, and
        // set for each planet so that italics don't carry over to the next.
        canvas.Font.setStyle(IsNonSacred(p) ? TFontStyles(TFontStyle::fsItalic) : TFontStyles());
        // A planet has a single ray, so its box shows one stripe, where a sign's set may hold
        // several.
        const TRaySet rays = planetTookPart.at(p) ? raySetOf(PlanetRay.at(p)) : TRaySet{0};
        DrawLabelledBox(canvas, box,
                        TableName(NameTable::PlanetLabels, static_cast<std::size_t>(p)), rays,
                        style);
    }

    canvas.Brush.setStyle(TBrushStyle::bsClear);
}

void PaintChart(TCanvas &canvas, const ChartSelection &selection, ChartStyle style)
{
    // The brush must be solid and in the window colour before the fill. The chart is then laid out
    // in the same clip rectangle that was cleared.
    canvas.Brush.setStyle(TBrushStyle::bsSolid);
    canvas.Brush.setColor(SurfaceOf(style).window);
    canvas.FillRect(canvas.ClipRect());
    // Leaves the brush white, which every box is first filled with.
    canvas.Brush.setStyle(TBrushStyle::bsClear);
    DrawRulershipChart(canvas, canvas.ClipRect(), selection, style);
}

void DrawLabelledBox(TCanvas &canvas, TRect boxRect, QStringView label, TRaySet rays,
                     ChartStyle style)
{
    const ChartSurface surface = SurfaceOf(style);
    const TChartStyleTable &table = StyleTable(style);
    const std::int32_t boxWidth = sub(boxRect.Right, boxRect.Left);
    const std::int32_t boxHeight = sub(boxRect.Bottom, boxRect.Top);

    // Kept so that the last line can restore it. With no rays it is also the style that fills the
    // box, in whatever colour the brush has.
    const TBrushStyle brushStyle = canvas.Brush.style();
    const std::uint8_t m = CountRays(rays);
    canvas.Pen.setStyle(TPenStyle::psSolid);
    canvas.Pen.setColor(surface.text);
    if (m > 0) {
        // The stripes cover the whole inside, so filling it first would be painted over.
        canvas.Brush.setStyle(TBrushStyle::bsClear);
    }
    canvas.Rectangle(boxRect.Left, boxRect.Top, boxRect.Right, boxRect.Bottom);
    canvas.Brush.setStyle(TBrushStyle::bsSolid);

    const std::int32_t textWidth = canvas.TextWidth(label);
    const std::int32_t textHeight = canvas.TextHeight(label);

    // Each stripe after the first starts one column early and the clear pen leaves the last
    // column of every rectangle unfilled, so the stripes tile the box without gaps.
    std::int32_t k = 0;
    canvas.Pen.setStyle(TPenStyle::psClear);
    // Stripes run left to right by ray index. With no bits set the body is skipped throughout, so
    // m is not used as a divisor when it is 0.
    for (std::uint8_t i = 0; i < RayCount; ++i) {
        if (((rays >> i) & 1U) == 0) {
            continue;
        }
        k = add(k, 1);
        canvas.Brush.setColor(table.rayColors.at(i).color);
        canvas.Brush.setHatch(RayHatch(style, i));
        // Both edges are worked out from the whole width, so rounding doesn't add up. Three
        // stripes in a width of 50 have edges at 17, 33 and 50 and are drawn as 0 to 17, 16 to 33
        // and 32 to 50. They fill columns 0 to 15, 16 to 31 and 32 to 48, and column 49 keeps the
        // outline.
        std::int32_t x1 = add(boxRect.Left, checked::roundHalfEvenPart(k - 1, m, boxWidth));
        if (k > 1) {
            x1 = sub(x1, 1);
        }
        const std::int32_t x2 = add(boxRect.Left, checked::roundHalfEvenPart(k, m, boxWidth));
        canvas.Rectangle(x1, boxRect.Top, x2, boxRect.Bottom);
        if (!canvas.Brush.hatch().none() && !label.empty()) {
            // The hatch has to go before FillRect, so that the patch shows the ray's colour alone.
            // The next stripe sets its own.
            canvas.Brush.setHatch({});
            if (const std::optional<TRect> plain =
                    plainUnderLabel(boxRect, x1, x2, textWidth, textHeight)) {
                canvas.FillRect(*plain);
            }
        }
    }

    // Clearing the style also turns the brush white again, so the next box without rays isn't
    // filled with this one's last ray colour.
    canvas.Brush.setStyle(TBrushStyle::bsClear);
    canvas.Pen.setStyle(TPenStyle::psSolid);

    const std::int32_t x0 = add(boxRect.Left, checked::div(sub(boxWidth, textWidth), 2));
    const std::int32_t y0 = add(boxRect.Top, checked::div(sub(boxHeight, textHeight), 2));

    canvas.Font.setColor(surface.text);
    // The ring goes first and the glyphs over it at the same position; the other way round the
    // ring's colour would lie on top of the letters.
    canvas.TextOutline(boxRect, x0, y0, label);
    canvas.Font.setColor(surface.window);
    canvas.TextRect(boxRect, x0, y0, label);

    canvas.Brush.setStyle(brushStyle);
}
