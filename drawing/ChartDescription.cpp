#include "drawing/ChartDescription.h"

#include "drawing/Drawing.h"
#include "drawing/TableNames.h"
#include "drawing/WordList.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <vector>

namespace {

class Words {
    Q_DECLARE_TR_FUNCTIONS(ChartWords)
};

QString nameOf(NameTable table, std::size_t index)
{
    return TableName(table, index);
}

// "ray 4", "rays 1 and 7".
QString rayList(TRaySet rays)
{
    QStringList numbers;
    for (std::size_t i = 0; i < RayCount; ++i) {
        if ((rays >> i) & 1U) {
            numbers.push_back(QString::number(i + 1));
        }
    }
    //: A box's rays, the numbers joined as a list: "ray 4", "rays 1 and 7". Fills %2 of
    //: "%1 with %2" in the description and of the pointer's box words.
    return numbers.size() == 1 ? Words::tr("ray %1").arg(numbers.front())
                               : Words::tr("rays %1").arg(JoinWords(numbers));
}

//: A sentence of the description: its subject, then its list. "Striped signs: ...".
QString sentence(const QString &subject, const QString &items)
{
    return Words::tr("%1: %2.").arg(subject, items);
}

// Boxes, and the signs of a decanate system, are told apart by semicolons, since each one's
// own list is already joined by "and".
QString semicolonList(const QStringList &items)
{
    //: Two entries of a description's list that are lists themselves.
    return JoinWith(items, Words::tr("%1; %2"));
}

// `all` when every item is ticked, `none` when none is, otherwise the ticked items' names.
template <std::size_t N>
QString tickedNames(const std::array<bool, N> &ticked, NameTable names, const QString &all,
                    const QString &none)
{
    QStringList chosen;
    for (std::size_t i = 0; i < N; ++i) {
        if (ticked.at(i)) {
            chosen.push_back(nameOf(names, i));
        }
    }
    if (chosen.size() == static_cast<qsizetype>(N)) {
        return all;
    }
    return chosen.empty() ? none : JoinWords(chosen);
}

enum class Use : std::uint8_t { Caption, Summary };

// The ticked rulership systems as one entry, then each ticked decanate system.
QStringList tickedSystems(const ChartSelection &selection, Use use)
{
    QStringList rulerships;
    for (std::size_t r = 0; r < RulershipSystemCount; ++r) {
        if (selection.RulershipSelected.at(r)) {
            rulerships.push_back(nameOf(NameTable::RulershipSystems, r));
        }
    }
    QStringList systems;
    if (!rulerships.empty()) {
        // The number of systems is not shown; it chooses the form, as "system" or "systems".
        const auto count = static_cast<int>(rulerships.size());
        const QString names = JoinWords(rulerships);
        if (use == Use::Caption) {
            //: The ticked rulership systems in the one-line caption of a saved or printed chart
            //: (its title): "Exoteric (Modern), Esoteric and Hierarchical rulerships". %1 is one
            //: to five systems' names joined as a list; the form agrees with their number,
            //: which is not shown.
            systems.push_back(Words::tr("%1 rulerships", "", count).arg(names));
        } else {
            //: The same in the one-sentence summary that a screen reader says on reaching the
            //: chart: it fills %1 of "36 lines of %1 join %2 to %3.", so it may carry the case
            //: or preposition that sentence needs there.
            systems.push_back(Words::tr("%1 Rulerships", "summary", count).arg(names));
        }
    }
    for (std::size_t d = 0; d < DecanateSystemCount; ++d) {
        if (selection.DecanateSystemSelected.at(d)) {
            const QString name = nameOf(NameTable::DecanateSystems, d);
            if (use == Use::Caption) {
                //: The ticked decanate system in the caption, the title of a saved or printed
                //: chart: "Chaldean (Sepharial) decanates". %1 is one system's name.
                systems.push_back(Words::tr("%1 decanates", "caption").arg(name));
            } else {
                //: The same in the summary: it fills %1 of "36 lines of %1 join %2 to %3.",
                //: with the case or preposition needed there.
                systems.push_back(Words::tr("%1 decanates", "summary").arg(name));
            }
        }
    }
    return systems;
}

// "12 signs", "1 planet".
QString counted(std::int64_t n, NameTable table)
{
    const auto count = static_cast<int>(n);
    if (table == NameTable::Signs) {
        //: The signs that the summary's lines join: %2 of "36 lines of %1 join %2 to %3.", the
        //: object of "join", and used nowhere else.
        return n == 1 ? Words::tr("1 sign") : Words::tr("%n signs", "", count);
    }
    //: The planets that the summary's lines join the signs to: %3 of "36 lines of %1 join %2
    //: to %3.", after "to", and used nowhere else.
    return n == 1 ? Words::tr("1 planet") : Words::tr("%n planets", "", count);
}

QString caption(const ChartSelection &selection)
{
    const QStringList systems = tickedSystems(selection, Use::Caption);
    //: The caption when no system is ticked.
    const QString ticked = systems.empty() ? Words::tr("No system") : semicolonList(systems);
    //: The one-line caption of a printed chart: the ticked systems, signs and planets.
    return Words::tr("%1 — signs: %2; planets: %3")
        .arg(ticked,
             tickedNames(selection.SignSelected, NameTable::SignLabels,
                         //: In the caption, every sign: "signs: all".
                         Words::tr("all", "signs"),
                         //: In the caption, no sign: "signs: none".
                         Words::tr("none", "signs")),
             tickedNames(selection.PlanetSelected, NameTable::Planets, Words::tr("all", "planets"),
                         Words::tr("none", "planets")));
}

QString summary(const ChartSelection &selection)
{
    std::size_t lineCount = 0;
    std::array<bool, SignCount> signTookPart{};
    std::array<bool, PlanetCount> planetTookPart{};
    ForEachChartLine(selection, [&](const ChartLine &line) {
        ++lineCount;
        signTookPart.at(line.sign) = true;
        planetTookPart.at(line.planet) = true;
    });
    if (lineCount == 0) {
        return Words::tr("No lines are drawn.");
    }
    const QString systems = JoinWords(tickedSystems(selection, Use::Summary));
    const QString signs =
        counted(std::count(signTookPart.begin(), signTookPart.end(), true), NameTable::Signs);
    const QString planets =
        counted(std::count(planetTookPart.begin(), planetTookPart.end(), true), NameTable::Planets);
    //: The chart in one sentence, which a screen reader says on reaching it: the number of
    //: lines, then %1 the ticked systems ("Esoteric Rulerships", from the summary's "%1
    //: Rulerships" or "%1 decanates"), %2 the signs ("12 signs") and %3 the planets ("7
    //: planets") that the lines join. Order the parts as the language does.
    const QString pattern = lineCount == 1 ? Words::tr("1 line of %1 joins %2 to %3.")
                                           : Words::tr("%n lines of %1 join %2 to %3.", "",
                                                       static_cast<int>(lineCount));
    return pattern.arg(systems, signs, planets);
}

QString description(const ChartSelection &selection)
{
    std::vector<ChartLine> lines;
    std::array<bool, SignCount> signTookPart{};
    std::array<bool, PlanetCount> planetTookPart{};
    ForEachChartLine(selection, [&](const ChartLine &line) {
        lines.push_back(line);
        signTookPart.at(line.sign) = true;
        planetTookPart.at(line.planet) = true;
    });

    QStringList said;
    if (lines.empty()) {
        //: The whole description when no line is drawn: then no box has its rays' stripes.
        said.push_back(Words::tr("No lines are drawn and no box is striped."));
    }

    // Told system by system, the way the Key groups the colours.
    for (std::size_t r = 0; r < RulershipSystemCount; ++r) {
        QStringList joins;
        for (const ChartLine &line : lines) {
            if (line.kind == ChartLine::Kind::Rulership && line.system == static_cast<int>(r)) {
                //: A sign and the planet that rules it under one system, an item of that
                //: system's list in the description: "Esoteric Rulerships: Aries to Mercury,
                //: Taurus to Vulcan and Pisces to Pluto." %1 the sign, %2 the planet.
                joins.push_back(Words::tr("%1 to %2", "sign")
                                    .arg(nameOf(NameTable::Signs, line.sign),
                                         nameOf(NameTable::Planets, line.planet)));
            }
        }
        if (!joins.empty()) {
            //: The heading of one rulership system's sentence in the description, before its
            //: colon: "Esoteric Rulerships: Aries to Mercury, ...". %1 is one system's name, as
            //: its list shows it.
            said.push_back(
                sentence(Words::tr("%1 Rulerships").arg(nameOf(NameTable::RulershipSystems, r)),
                         JoinWords(joins)));
        }
    }

    for (std::size_t d = 0; d < DecanateSystemCount; ++d) {
        QStringList signs;
        for (std::size_t s = 0; s < SignCount; ++s) {
            QStringList decanates;
            for (const ChartLine &line : lines) {
                if (line.kind == ChartLine::Kind::Decanate && line.system == static_cast<int>(d) &&
                    line.sign == static_cast<int>(s)) {
                    //: A decanate and the planet that rules it: "1st Decanate to Mars". %1 the
                    //: decanate ("1st Decanate"), %2 the planet; a sign's three are joined as a
                    //: list and fill %2 of the sign's "%1, %2".
                    decanates.push_back(Words::tr("%1 to %2", "decanate")
                                            .arg(nameOf(NameTable::Decanates, line.place),
                                                 nameOf(NameTable::Planets, line.planet)));
                }
            }
            if (!decanates.empty()) {
                //: A sign and its decanates' rulers, an item of a decanate system's list, which
                //: semicolons divide: "Aries, 1st Decanate to Mars, 2nd Decanate to Sun and 3rd
                //: Decanate to Venus". %1 the sign, %2 its decanates joined as a list.
                signs.push_back(
                    Words::tr("%1, %2").arg(nameOf(NameTable::Signs, s), JoinWords(decanates)));
            }
        }
        if (!signs.empty()) {
            said.push_back(
                //: The heading of one decanate system's sentence in the description, before its
                //: colon: "Chaldean (Sepharial) decanates: Aries, ...". %1 is one system's name.
                sentence(Words::tr("%1 decanates").arg(nameOf(NameTable::DecanateSystems, d)),
                         semicolonList(signs)));
        }
    }

    QStringList stripedSigns;
    for (std::size_t s = 0; s < SignCount; ++s) {
        if (signTookPart.at(s)) {
            //: A striped box and its rays, an item of the "Striped signs" or "Striped planets"
            //: list: "Aries with rays 1 and 7". %1 the sign or planet, %2 "ray 4" or "rays 1
            //: and 7".
            stripedSigns.push_back(
                Words::tr("%1 with %2").arg(nameOf(NameTable::Signs, s), rayList(SignRays.at(s))));
        }
    }
    if (!stripedSigns.empty()) {
        //: The heading of the list of signs drawn with stripes in their rays' colours (striped,
        //: not struck through).
        said.push_back(sentence(Words::tr("Striped signs"), semicolonList(stripedSigns)));
    }

    QStringList stripedPlanets;
    QStringList nonSacred;
    for (std::size_t p = 0; p < PlanetCount; ++p) {
        if (planetTookPart.at(p)) {
            stripedPlanets.push_back(
                Words::tr("%1 with %2")
                    .arg(nameOf(NameTable::Planets, p),
                         rayList(static_cast<TRaySet>(1U << PlanetRay.at(p)))));
        }
        if (IsNonSacred(p)) {
            nonSacred.push_back(nameOf(NameTable::Planets, p));
        }
    }
    if (!stripedPlanets.empty()) {
        said.push_back(sentence(Words::tr("Striped planets"), semicolonList(stripedPlanets)));
    }
    said.push_back(
        sentence(Words::tr("Non-sacred planets, named in italics"), JoinWords(nonSacred)));
    //: One sentence of the description, then the next.
    return JoinWith(said, Words::tr("%1 %2"));
}

} // namespace

QString CaptionRulershipChart(const ChartSelection &selection)
{
    return caption(selection);
}

QString SummarizeRulershipChart(const ChartSelection &selection)
{
    return summary(selection);
}

QString DescribeRulershipChart(const ChartSelection &selection)
{
    return description(selection);
}
