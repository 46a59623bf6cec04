/*
 * Finds which box or lines of the chart lie under a point, puts such a hit into words, and lists
 * the chart's boxes and relations with their outlines and words. HitTestChart and ChartParts both
 * place things with LayoutChart and walk the lines with ForEachChartLine, so for the same
 * rectangle and selection their positions agree. Both lead to DescribeChartHit: a caller passes it
 * the hit it got, while ChartParts builds hits by hand to obtain the same wording. The words for a
 * box depend on the selection, so a hit should be described with the selection it was found with.
 */
#include "drawing/ChartHitTest.h"

#include "drawing/TableNames.h"
#include "drawing/WordList.h"
#include "platform/canvas/ColorWords.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Carries the translation context ChartWords, the same one the chart's description uses, so a
// string found in both, such as "ray %1", is translated once.
class Words {
    Q_DECLARE_TR_FUNCTIONS(ChartWords)
};

// All four edges count as inside. The sign and planet rows share their columns, so only top tells
// them apart.
bool inside(const ChartLayout &layout, std::int32_t top, std::int32_t index, double x, double y)
{
    return x >= layout.boxLeft(index) && x <= layout.boxRight(index) && y >= top &&
           y <= top + layout.boxHeight;
}

// Projects the point onto the line and clamps t to 0..1, so a point past an end is measured to
// that end. For a segment from (0, 0) to (0, 100), the point (3, 50) gives t = 0.5 and distance 3,
// while (3, 120) gives t = 1.2, clamped to 1, and about 20.2. The variable length holds the
// squared length; when it is zero, t is set to 0 to avoid dividing by it.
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

// The system is not compared, which is what lets lines of different systems fold into one
// relation. The place counts only for decanates, where it tells a sign's three apart.
bool sameRelation(const ChartLine &a, const ChartLine &b)
{
    return a.kind == b.kind && a.sign == b.sign && a.planet == b.planet &&
           (a.kind == ChartLine::Kind::Rulership || a.place == b.place);
}

// "ray 4 (yellow)", "rays 1 (red) and 7 (magenta)".
QString rayWords(TRaySet rays)
{
    QStringList numbers;
    for (std::size_t i = 0; i < RayCount; ++i) {
        // Bit i stands for ray i + 1, so a set of 65, with bits 0 and 6, gives rays 1 and 7.
        if (((rays >> i) & 1U) != 0) {
            //: A ray's number and its colour in words: "1 (red)".
            numbers.push_back(
                Words::tr("%1 (%2)").arg(QString::number(i + 1), colorWords(RayColors.at(i))));
        }
    }
    return numbers.size() == 1 ? Words::tr("ray %1").arg(numbers.front())
                               : Words::tr("rays %1").arg(JoinWords(numbers));
}

// A box takes part only if a drawn line joins it; being ticked is not enough. The hit must name a
// box, because boxIndex is used to index the tables.
QString boxWords(const ChartHit &hit, const ChartSelection &selection)
{
    bool takesPart = false;
    const bool sign = hit.box == ChartHit::Box::Sign;
    ForEachChartLine(selection, [&](const ChartLine &line) {
        takesPart = takesPart || (sign ? line.sign : line.planet) == hit.boxIndex;
    });
    const auto index = static_cast<std::size_t>(hit.boxIndex);
    const QString name = TableName(sign ? NameTable::Signs : NameTable::Planets, index);
    // A planet has one ray, stored as an index, and the shift turns it into a one-bit set so that
    // rayWords serves both kinds of box: index 3 becomes 8, which reads as ray 4.
    const QString rays =
        rayWords(sign ? SignRays.at(index) : static_cast<TRaySet>(1U << PlanetRay.at(index)));
    //: A box under the pointer: its name, its rays, and whether a drawn line joins it.
    if (!sign && IsNonSacred(index)) {
        // Each case is a whole pattern rather than joined fragments, so a translation can reorder
        // or inflect all of it.
        return (takesPart ? Words::tr("%1 — %2; non-sacred; takes part")
                          : Words::tr("%1 — %2; non-sacred; takes no part"))
            .arg(name, rays);
    }
    return (takesPart ? Words::tr("%1 — %2; takes part") : Words::tr("%1 — %2; takes no part"))
        .arg(name, rays);
}

// "Mars rules Aries — Ancient/Traditional, Exoteric (DK)", "Sun rules the 2nd decanate of
// Aries — Chaldean (Sepharial)".
QString relationWords(const ChartLine &line, const QString &systems)
{
    const QString planet = TableName(NameTable::Planets, line.planet);
    const QString sign = TableName(NameTable::Signs, line.sign);
    if (line.kind == ChartLine::Kind::Rulership) {
        //: A line under the pointer, shown as a tooltip: %1 the planet, %2 the sign it rules,
        //: %3 the systems that say so, their names joined by commas.
        return Words::tr("%1 rules %2 — %3").arg(planet, sign, systems);
    }
    //: A decanate line under the pointer, shown as a tooltip: %1 the planet, %2 the
    //: decanate's sign, %3 the decanate system's name.
    const std::array<QString, DecanateCount> decanates{
        Words::tr("%1 rules the 1st decanate of %2 — %3"),
        Words::tr("%1 rules the 2nd decanate of %2 — %3"),
        Words::tr("%1 rules the 3rd decanate of %2 — %3")};
    // The place counts from 0, so 1 picks the 2nd decanate; at() throws for a value above 2.
    return decanates.at(static_cast<std::size_t>(line.place)).arg(planet, sign, systems);
}

} // namespace

// The point must be in the same coordinates as rect. Boxes are tried before lines, so where a
// line's reach overlaps a box, the box wins. A point that touches nothing gives a hit with no box
// and no lines.
ChartHit HitTestChart(const TRect &rect, const ChartSelection &selection, double x, double y)
{
    const ChartLayout layout = LayoutChart(rect);
    ChartHit hit;
    // One bound serves both rows, which holds only while there are as many planets as signs;
    // further planets would never be hit.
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
    // Lines run between the two rows, so a point farther than the reach above or below that band
    // can touch none of them, and the walk over the lines is skipped.
    if (y < layout.signBottom - ChartLineReach || y > layout.planetTop + ChartLineReach) {
        return hit;
    }
    ForEachChartLine(selection, [&](const ChartLine &line) {
        // Lines are kept in the order of the walk, which later sets the order of the sentences and
        // of the systems named in them.
        if (distanceToSegment(LineEnds(layout, line), x, y) <= ChartLineReach) {
            hit.lines.at(hit.lineCount++) = line;
        }
    });
    return hit;
}

// A box is described alone; otherwise each relation gets its own line of text. An empty hit gives
// an empty string.
QString DescribeChartHit(const ChartHit &hit, const ChartSelection &selection)
{
    if (hit.box != ChartHit::Box::None) {
        return boxWords(hit, selection);
    }
    QStringList relations;
    std::array<bool, MaxChartLines> told{};
    for (std::size_t i = 0; i < hit.lineCount; ++i) {
        if (told.at(i)) {
            continue;
        }
        const ChartLine &line = hit.lines.at(i);
        // One relation drawn by several ticked systems is told once, naming them all.
        QStringList systems;
        // Starting at i itself makes the line match itself first, so its own system heads the
        // list.
        for (std::size_t j = i; j < hit.lineCount; ++j) {
            const ChartLine &other = hit.lines.at(j);
            if (told.at(j) || !sameRelation(line, other)) {
                continue;
            }
            told.at(j) = true;
            systems.push_back(TableName(other.kind == ChartLine::Kind::Rulership
                                            ? NameTable::RulershipSystems
                                            : NameTable::DecanateSystems,
                                        static_cast<std::size_t>(other.system)));
        }
        relations.push_back(relationWords(line, JoinWords(systems, ListEnd::Comma)));
    }
    return relations.join(QLatin1Char('\n'));
}

namespace {

// The upper and lower edges get the same left and right because a box is upright; a relation's
// outline may slant.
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

// The parts come in the order signs, relations, planets. Every box is listed whatever is ticked,
// so an empty selection still gives all the boxes and no relations.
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
        // The outline's edges are whole numbers, so the reach is rounded up: 2.5 would become 3.
        const auto reach = static_cast<std::int32_t>(std::ceil(ChartLineReach));
        const ChartLineEnds first = LineEnds(layout, all.lines.at(i));
        // Starts with no width, on the relation's first line; the loop below widens each end to
        // take in its other lines.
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
        // Has to wait until the loop has gathered every line of the relation, or some of its
        // systems would go unnamed.
        part.words = DescribeChartHit(relation, selection);
        // Widens the outline sideways only. With a reach of 3, lines starting at x = 100 and 104
        // give an upper edge from 97 to 107.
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
