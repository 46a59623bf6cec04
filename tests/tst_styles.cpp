// The chart's styles judged by how people see them: the distinct colours stay apart under normal
// vision and under simulated protanopia, deuteranopia and tritanopia, every line stands out from
// a white window, each colour keeps its family, and the patterns tell every system, decanate and
// ray apart. The measures are the test's own (ColourVision.h), checked first against published
// figures.
#include "platform/canvas/Patterns.h"
#include "tables/ChartStyles.h"
#include "tests/support/ColourVision.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <set>
#include <span>
#include <vector>

using test::Vision;

namespace {

// Selects which of a style table's three colour lists a check runs over. Data rows carry it as a
// column.
enum class Group { Rays, Systems, Decanates };

// Copies one group's colours out of a style's table in table order. Index i therefore means the
// same entry in each style as long as the tables are ordered alike, which the comparison of
// original and distinct colours relies on.
std::vector<TColor> colorsOf(ChartStyle style, Group group)
{
    const TChartStyleTable &table = StyleTable(style);
    std::vector<TColor> colors;
    const auto add = [&](std::span<const TNamedColor> named) {
        for (const TNamedColor &color : named) {
            colors.push_back(color.color);
        }
    };
    switch (group) {
    case Group::Rays:
        add(table.rayColors);
        break;
    case Group::Systems:
        add(table.rulershipColors);
        break;
    case Group::Decanates:
        add(table.decanateColors);
        break;
    }
    return colors;
}

// Used in row tags and failure messages. Whatever is neither Rays nor Systems comes out as
// "decanates", so a further group needs its own branch here.
const char *nameOf(Group group)
{
    return group == Group::Rays ? "rays" : group == Group::Systems ? "systems" : "decanates";
}

// The difference starts at the largest double so that the first pair measured replaces it. The
// indices count from 0.
struct Closest {
    double difference = std::numeric_limits<double>::max();
    std::size_t first = 0, second = 0;
};

// Measures each unordered pair once, since j starts after i: three colours give 0-1, 0-2 and 1-2.
// On a tie the earlier pair stays. With fewer than two colours the difference remains at its huge
// starting value, which passes a lower limit without anything having been compared.
Closest closestPair(const std::vector<TColor> &colors, Vision vision)
{
    Closest closest;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        for (std::size_t j = i + 1; j < colors.size(); ++j) {
            const double d = test::difference(colors[i], colors[j], vision);
            if (d < closest.difference) {
                closest = {d, i, j};
            }
        }
    }
    return closest;
}

// The shorter way round the colour circle, from 0 to 180 degrees. Hues 350 and 10 are 340 apart by
// subtraction, and the smaller of 340 and 20 gives 20.
double hueDistance(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

} // namespace

// Lets QVariant hold these types, which QFETCH needs to hand them over. The macro has to stand at
// global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Group)
Q_DECLARE_METATYPE(Vision)
Q_DECLARE_METATYPE(ChartStyle)

class StylesTest : public QObject {
    Q_OBJECT

private slots:
    void ciede2000MatchesPublishedPairs_data();
    void ciede2000MatchesPublishedPairs();
    void originalMeasuresAsPublished_data();
    void originalMeasuresAsPublished();
    void distinctColoursStayApart_data();
    void distinctColoursStayApart();
    void everyDistinctLineStandsOutOnWhite();
    void distinctColoursKeepTheirFamilies();
    void hatchesStandOutFromTheirStripes_data();
    void hatchesStandOutFromTheirStripes();
    void blackAndWhiteHasNoColour();
    void patternsTellEverythingApart();
};

// Sharma, Wu and Dalal (2005), Table 1: L*a*b* pairs and their CIEDE2000 difference.
void StylesTest::ciede2000MatchesPublishedPairs_data()
{
    QTest::addColumn<QList<double>>("pair");
    QTest::addColumn<double>("expected");
    const auto row = [](const char *tag, QList<double> pair, double expected) {
        QTest::newRow(tag) << pair << expected;
    };
    row("1", {50, 2.6772, -79.7751, 50, 0, -82.7485}, 2.0425);
    row("3", {50, 2.8361, -74.0200, 50, 0, -82.7485}, 3.4412);
    row("7", {50, 0, 0, 50, -1, 2}, 2.3669);
    row("13: hues either side of 0", {50, 2.49, -0.001, 50, -2.49, 0.0009}, 7.1792);
    row("17", {50, 2.5, 0, 73, 25, -18}, 27.1492);
    row("19", {50, 2.5, 0, 56, -27, -3}, 31.9030);
    row("25", {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387}, 1.2644);
    row("34: dark blues", {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619}, 2.0373);
    row("near black", {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514}, 0.9082);
}

void StylesTest::ciede2000MatchesPublishedPairs()
{
    QFETCH(QList<double>, pair);
    QFETCH(double, expected);
    // The six numbers of a row are L*, a* and b* of the first colour, then the same of the second.
    const test::Lab first{pair[0], pair[1], pair[2]};
    const test::Lab second{pair[3], pair[4], pair[5]};
    // The expected figures have four decimals, so the tolerance is half a unit in the last one.
    QVERIFY2(std::abs(test::ciede2000(first, second) - expected) < 5e-5,
             qPrintable(QString::number(test::ciede2000(first, second), 'f', 5)));
    // The difference must not depend on which colour comes first; swapping them exposes a mistake
    // in the sign of a hue or lightness step.
    QVERIFY(std::abs(test::ciede2000(second, first) - expected) < 5e-5);
}

// The original colours' closest pairs as measured when the styles were asked for: the
// simulation that judges the new ones gives the same figures.
void StylesTest::originalMeasuresAsPublished_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<double>("published");
    const auto row = [](Group group, Vision vision, double published) {
        QTest::addRow("%s, %s", nameOf(group), test::nameOf(vision))
            << group << vision << published;
    };
    row(Group::Rays, Vision::Normal, 23.7);
    row(Group::Rays, Vision::Protanopia, 7.7);
    row(Group::Rays, Vision::Deuteranopia, 10.6);
    row(Group::Rays, Vision::Tritanopia, 14.1);
    row(Group::Systems, Vision::Normal, 19.7);
    row(Group::Systems, Vision::Protanopia, 13.0);
    row(Group::Systems, Vision::Deuteranopia, 14.8);
    row(Group::Systems, Vision::Tritanopia, 19.7);
    row(Group::Decanates, Vision::Normal, 52.9);
    row(Group::Decanates, Vision::Protanopia, 7.7);
    row(Group::Decanates, Vision::Deuteranopia, 15.7);
    row(Group::Decanates, Vision::Tritanopia, 23.9);
}

void StylesTest::originalMeasuresAsPublished()
{
    QFETCH(Group, group);
    QFETCH(Vision, vision);
    QFETCH(double, published);
    const double measured = closestPair(colorsOf(ChartStyle::Original, group), vision).difference;
    // Half a unit of the one decimal given: for 23.7, a measured 23.74 passes and 23.76 does not.
    QVERIFY2(std::abs(measured - published) < 0.05, qPrintable(QString::number(measured)));
}

void StylesTest::distinctColoursStayApart_data()
{
    QTest::addColumn<Group>("group");
    QTest::addColumn<Vision>("vision");
    for (const Group group : {Group::Rays, Group::Systems, Group::Decanates}) {
        for (const Vision vision : test::Visions) {
            QTest::addRow("%s, %s", nameOf(group), test::nameOf(vision)) << group << vision;
        }
    }
}

// Every pair of a group, not only its neighbours in the table.
void StylesTest::distinctColoursStayApart()
{
    QFETCH(Group, group);
    QFETCH(Vision, vision);
    const std::vector<TColor> colors = colorsOf(ChartStyle::Distinct, group);
    const Closest closest = closestPair(colors, vision);
    // If the closest pair is at least 15 apart, so are all the others. The original rays under
    // protanopia, at 7.7, would fail this. The message counts colours from 1, hence the added
    // ones.
    QVERIFY2(closest.difference >= 15, qPrintable(QStringLiteral("%1 and %2: %3")
                                                      .arg(closest.first + 1)
                                                      .arg(closest.second + 1)
                                                      .arg(closest.difference)));
}

// WCAG 2.1 asks 3:1 of graphics; a darker window is kept light by the canvas when the lines need
// it (checked on the chart's pixels in tst_drawing).
void StylesTest::everyDistinctLineStandsOutOnWhite()
{
    // Rays are left out because their colours are stripes that carry hatches; those are measured
    // against each other in hatchesStandOutFromTheirStripes.
    for (const Group group : {Group::Systems, Group::Decanates}) {
        for (const TColor line : colorsOf(ChartStyle::Distinct, group)) {
            QVERIFY2(test::contrast(line, clWhite) >= 3, qPrintable(QString::number(line, 16)));
        }
    }
}

// Each chromatic colour stays within 30 degrees of its original's hue. Silver cannot stay
// light at 3:1, so the two greys stay greys, told apart by lightness.
void StylesTest::distinctColoursKeepTheirFamilies()
{
    for (const Group group : {Group::Rays, Group::Systems, Group::Decanates}) {
        const std::vector<TColor> original = colorsOf(ChartStyle::Original, group);
        const std::vector<TColor> distinct = colorsOf(ChartStyle::Distinct, group);
        // Entries are paired by index, so both tables must list the same things in the same order
        // and number. The index in the message counts from 0: "rays 0" is the first ray.
        for (std::size_t i = 0; i < original.size(); ++i) {
            const QString what = QStringLiteral("%1 %2").arg(QLatin1String(nameOf(group))).arg(i);
            // A chroma below 1 counts as grey. Its hue angle means nothing, so the entry only has
            // to stay grey and the hue check is skipped.
            if (test::chroma(original[i]) < 1) {
                QVERIFY2(test::chroma(distinct[i]) < 1, qPrintable(what));
                continue;
            }
            // Without this floor a nearly grey colour could pass on its hue angle alone while no
            // longer looking like its family.
            QVERIFY2(test::chroma(distinct[i]) >= 25, qPrintable(what));
            QVERIFY2(hueDistance(test::hueAngle(original[i]), test::hueAngle(distinct[i])) <= 30,
                     qPrintable(what));
        }
    }
}

void StylesTest::hatchesStandOutFromTheirStripes_data()
{
    QTest::addColumn<ChartStyle>("style");
    QTest::newRow("distinct colours") << ChartStyle::Distinct;
    QTest::newRow("black and white") << ChartStyle::Mono;
}

void StylesTest::hatchesStandOutFromTheirStripes()
{
    QFETCH(ChartStyle, style);
    const TChartStyleTable &table = StyleTable(style);
    for (std::size_t i = 0; i < RayCount; ++i) {
        // Each hatch is measured only against the ray colour with the same index, the one it is
        // drawn over.
        QVERIFY2(test::contrast(table.hatchColors.at(i), table.rayColors.at(i).color) >= 3,
                 qPrintable(QStringLiteral("ray %1").arg(i + 1)));
    }
}

void StylesTest::blackAndWhiteHasNoColour()
{
    const TChartStyleTable &mono = StyleTable(ChartStyle::Mono);
    QVERIFY(mono.patterned && mono.paper);
    std::vector<TColor> all;
    for (const Group group : {Group::Rays, Group::Systems, Group::Decanates}) {
        const std::vector<TColor> colors = colorsOf(ChartStyle::Mono, group);
        all.insert(all.end(), colors.begin(), colors.end());
    }
    // colorsOf does not return the hatch colours, so they are added here to be checked as well.
    all.insert(all.end(), mono.hatchColors.begin(), mono.hatchColors.end());
    for (const TColor color : all) {
        // Takes one byte of the colour; the shift binds tighter than the mask. Three equal bytes
        // make a grey, so 0x808080 passes and 0x800000 fails. Shades between black and white are
        // allowed.
        const auto channel = [color](int shift) { return color >> shift & 0xFFU; };
        QVERIFY2(channel(0) == channel(8) && channel(8) == channel(16),
                 qPrintable(QString::number(color, 16)));
    }
}

// Every two systems, decanates or rays differ in pattern, wherever a hatch's tile is laid from;
// the styles that have no colours to tell them apart have nothing else.
void StylesTest::patternsTellEverythingApart()
{
    // Equal keys collapse in the set, so the sizes match only when all keys differ: among five
    // patterns, two alike leave four keys. The key type needs an ordering for std::set;
    // patterns[0] only names that type and is never evaluated.
    const auto allDiffer = [](const auto &patterns, auto key) {
        std::set<decltype(key(patterns[0]))> seen;
        for (const auto &pattern : patterns) {
            seen.insert(key(pattern));
        }
        return seen.size() == patterns.size();
    };
    const auto runs = [](const TDashes &dashes) { return dashes.runs; };
    QVERIFY(allDiffer(RulershipDashes, runs));
    QVERIFY(allDiffer(DecanateDashes, runs));
    QVERIFY(allDiffer(RayHatches, [](const THatchPattern &hatch) {
        // The key rests on which pixels the tile covers, so the black given here is arbitrary and
        // cannot make two hatches differ.
        const THatch tile{hatch.tile, clBlack};
        return test::shiftFreeHatch([&tile](int x, int y) { return tile.covers(x, y); });
    }));
    // Both tables are turned into spans because a braced list needs a single element type,
    // whatever the length of each table.
    for (const auto &dashes :
         {std::span<const TDashes>(RulershipDashes), std::span<const TDashes>(DecanateDashes)}) {
        for (const TDashes &pattern : dashes) {
            // Runs that alternate between drawn and blank must be even in number to repeat in
            // step. With three, drawn and blank would swap on each repeat.
            QVERIFY(TDashPattern{pattern.runs}.count() % 2 == 0);
        }
    }
}

// Runs without an application object, so a test added here cannot count on an event loop or on
// fonts and windows.
QTEST_APPLESS_MAIN(StylesTest)
#include "tst_styles.moc"
