#include "ChartHitTest.h"

#include "ColorWords.h"
#include "WordList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool inside(const ChartLayout &layout, std::int32_t top, std::int32_t index, double x, double y)
{
    return x >= layout.boxLeft(index) && x <= layout.boxRight(index) && y >= top &&
           y <= top + layout.boxHeight;
}

double distanceToSegment(const ChartLineEnds &ends, double x, double y)
{
    const double dx = ends.endX - ends.startX;
    const double dy = ends.endY - ends.startY;
    const double length = dx * dx + dy * dy;
    const double t =
        length == 0
            ? 0
            : std::clamp(((x - ends.startX) * dx + (y - ends.startY) * dy) / length, 0.0, 1.0);
    return std::hypot(x - (ends.startX + t * dx), y - (ends.startY + t * dy));
}

bool sameRelation(const ChartLine &a, const ChartLine &b)
{
    return a.kind == b.kind && a.sign == b.sign && a.planet == b.planet &&
           (a.kind == ChartLine::Kind::Rulership || a.place == b.place);
}

std::string rayWords(TRaySet rays)
{
    std::string text;
    const std::uint8_t count = CountRays(rays);
    std::uint8_t said = 0;
    for (std::size_t i = 0; i < RayCount; ++i) {
        if (((rays >> i) & 1U) == 0) {
            continue;
        }
        text += ListSeparator(said, count);
        text += std::to_string(i + 1) + " (" + std::string(colorWords(RayColors.at(i))) + ")";
        ++said;
    }
    return (count == 1 ? "ray " : "rays ") + text;
}

std::string boxWords(const ChartHit &hit, const ChartSelection &selection)
{
    bool takesPart = false;
    const bool sign = hit.box == ChartHit::Box::Sign;
    ForEachChartLine(selection, [&](const ChartLine &line) {
        takesPart = takesPart || (sign ? line.sign : line.planet) == hit.boxIndex;
    });
    const auto index = static_cast<std::size_t>(hit.boxIndex);
    std::string text =
        sign ? std::string(SignFullNames.at(index)) + " — " + rayWords(SignRays.at(index))
             : std::string(PlanetNames.at(index)) + " — " +
                   rayWords(static_cast<TRaySet>(1U << PlanetRay.at(index)));
    if (!sign && IsNonSacred(index)) {
        text += "; non-sacred";
    }
    return text + (takesPart ? "; takes part" : "; takes no part");
}

} // namespace

ChartHit HitTestChart(const TRect &rect, const ChartSelection &selection, double x, double y)
{
    const ChartLayout layout = LayoutChart(rect);
    ChartHit hit;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(SignCount); ++i) {
        if (inside(layout, layout.signTop, i, x, y)) {
            hit.box = ChartHit::Box::Sign;
            hit.boxIndex = i;
            return hit;
        }
        if (inside(layout, layout.planetTop, i, x, y)) {
            hit.box = ChartHit::Box::Planet;
            hit.boxIndex = i;
            return hit;
        }
    }
    if (y < layout.signBottom - ChartLineReach || y > layout.planetTop + ChartLineReach) {
        return hit;
    }
    ForEachChartLine(selection, [&](const ChartLine &line) {
        if (distanceToSegment(LineEnds(layout, line), x, y) <= ChartLineReach) {
            hit.lines.at(hit.lineCount++) = line;
        }
    });
    return hit;
}

std::string DescribeChartHit(const ChartHit &hit, const ChartSelection &selection)
{
    if (hit.box != ChartHit::Box::None) {
        return boxWords(hit, selection);
    }
    std::string text;
    std::array<bool, MaxChartLines> told{};
    for (std::size_t i = 0; i < hit.lineCount; ++i) {
        if (told.at(i)) {
            continue;
        }
        const ChartLine &line = hit.lines.at(i);
        text += text.empty() ? "" : "\n";
        text += std::string(PlanetNames.at(line.planet)) + " rules ";
        if (line.kind == ChartLine::Kind::Decanate) {
            text += "the " + std::string(DecanateOrdinal(line.place)) + " decanate of ";
        }
        text += std::string(SignFullNames.at(line.sign)) + " — ";
        // One relation drawn by several ticked systems is told once, naming them all.
        for (std::size_t j = i; j < hit.lineCount; ++j) {
            const ChartLine &other = hit.lines.at(j);
            if (told.at(j) || !sameRelation(line, other)) {
                continue;
            }
            told.at(j) = true;
            text += j == i ? "" : ", ";
            text += other.kind == ChartLine::Kind::Rulership ? RulershipSystemNames.at(other.system)
                                                             : DecanateSystemNames.at(other.system);
        }
    }
    return text;
}

namespace {

ChartPart boxPart(const ChartLayout &layout, ChartHit::Box box, std::int32_t index,
                  const ChartSelection &selection)
{
    ChartHit hit;
    hit.box = box;
    hit.boxIndex = index;
    const std::int32_t top = box == ChartHit::Box::Sign ? layout.signTop : layout.planetTop;
    const std::int32_t left = layout.boxLeft(index);
    const std::int32_t right = layout.boxRight(index);
    return {
        DescribeChartHit(hit, selection), top, top + layout.boxHeight, left, right, left, right};
}

} // namespace

std::vector<ChartPart> ChartParts(const TRect &rect, const ChartSelection &selection)
{
    const ChartLayout layout = LayoutChart(rect);
    std::vector<ChartPart> parts;
    for (std::int32_t s = 0; s < static_cast<std::int32_t>(SignCount); ++s) {
        parts.push_back(boxPart(layout, ChartHit::Box::Sign, s, selection));
    }
    // Each relation once, with every line that draws it, where its first line is drawn.
    ChartHit all;
    ForEachChartLine(selection,
                     [&](const ChartLine &line) { all.lines.at(all.lineCount++) = line; });
    std::array<bool, MaxChartLines> told{};
    for (std::size_t i = 0; i < all.lineCount; ++i) {
        if (told.at(i)) {
            continue;
        }
        ChartHit relation;
        const auto reach = static_cast<std::int32_t>(std::ceil(ChartLineReach));
        const ChartLineEnds first = LineEnds(layout, all.lines.at(i));
        ChartPart part{{},           first.startY, first.endY, first.startX,
                       first.startX, first.endX,   first.endX};
        for (std::size_t j = i; j < all.lineCount; ++j) {
            if (told.at(j) || !sameRelation(all.lines.at(i), all.lines.at(j))) {
                continue;
            }
            told.at(j) = true;
            relation.lines.at(relation.lineCount++) = all.lines.at(j);
            const ChartLineEnds ends = LineEnds(layout, all.lines.at(j));
            part.topLeft = std::min(part.topLeft, ends.startX);
            part.topRight = std::max(part.topRight, ends.startX);
            part.bottomLeft = std::min(part.bottomLeft, ends.endX);
            part.bottomRight = std::max(part.bottomRight, ends.endX);
        }
        part.words = DescribeChartHit(relation, selection);
        part.topLeft -= reach;
        part.bottomLeft -= reach;
        part.topRight += reach;
        part.bottomRight += reach;
        parts.push_back(std::move(part));
    }
    for (std::int32_t p = 0; p < static_cast<std::int32_t>(PlanetCount); ++p) {
        parts.push_back(boxPart(layout, ChartHit::Box::Planet, p, selection));
    }
    return parts;
}
