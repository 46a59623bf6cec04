#include "ChartDescription.h"

#include "Drawing.h"
#include "WordList.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// "ray 4", "rays 1 and 7".
std::string rayList(TRaySet rays)
{
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < RayCount; ++i) {
        if ((rays >> i) & 1U) {
            numbers.push_back(std::to_string(i + 1));
        }
    }
    return (numbers.size() == 1 ? "ray " : "rays ") + JoinWords(numbers);
}

std::string sentence(std::string_view subject, const std::vector<std::string> &items)
{
    return std::string(subject) + ": " + JoinWords(items) + ". ";
}

// Boxes, and the signs of a decanate system, are told apart by semicolons, since each one's
// own list is already joined by "and".
std::string semicolonSentence(std::string_view subject, const std::vector<std::string> &boxes)
{
    std::string text = std::string(subject) + ": ";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        text += (i > 0 ? "; " : "") + boxes[i];
    }
    return text + ". ";
}

// "all" when every name is ticked, "none" when none is, otherwise the ticked names.
template <std::size_t N, typename Names>
std::string tickedNames(const std::array<bool, N> &ticked, const Names &names)
{
    std::vector<std::string> chosen;
    for (std::size_t i = 0; i < N; ++i) {
        if (ticked.at(i)) {
            chosen.emplace_back(names.at(i));
        }
    }
    if (chosen.size() == N) {
        return "all";
    }
    return chosen.empty() ? "none" : JoinWords(chosen);
}

// The ticked rulership systems as one entry ending in `rulerships`, then each ticked decanate
// system.
std::vector<std::string> tickedSystems(const ChartSelection &selection,
                                       std::string_view rulershipsWord)
{
    std::vector<std::string> rulerships;
    for (std::size_t r = 0; r < RulershipSystemCount; ++r) {
        if (selection.RulershipSelected.at(r)) {
            rulerships.emplace_back(RulershipSystemNames.at(r));
        }
    }
    std::vector<std::string> systems;
    if (!rulerships.empty()) {
        systems.push_back(JoinWords(rulerships) + std::string(rulershipsWord));
    }
    for (std::size_t d = 0; d < DecanateSystemCount; ++d) {
        if (selection.DecanateSystemSelected.at(d)) {
            systems.push_back(std::string(DecanateSystemNames.at(d)) + " decanates");
        }
    }
    return systems;
}

} // namespace

std::string CaptionRulershipChart(const ChartSelection &selection)
{
    const std::vector<std::string> systems = tickedSystems(selection, " rulerships");
    std::string caption = systems.empty() ? "No system" : systems.front();
    for (std::size_t i = 1; i < systems.size(); ++i) {
        caption += "; " + systems[i];
    }
    return caption + " — signs: " + tickedNames(selection.SignSelected, SignNames) +
           "; planets: " + tickedNames(selection.PlanetSelected, PlanetNames);
}

std::string SummarizeRulershipChart(const ChartSelection &selection)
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
        return "No lines are drawn.";
    }
    const std::vector<std::string> systems = tickedSystems(selection, " Rulerships");
    const auto count = [](const auto &tookPart, const char *noun) {
        const auto n = std::count(tookPart.begin(), tookPart.end(), true);
        return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
    };
    return std::to_string(lineCount) + (lineCount == 1 ? " line of " : " lines of ") +
           JoinWords(systems) + (lineCount == 1 ? " joins " : " join ") +
           count(signTookPart, "sign") + " to " + count(planetTookPart, "planet") + ".";
}

std::string DescribeRulershipChart(const ChartSelection &selection)
{
    std::vector<ChartLine> lines;
    std::array<bool, SignCount> signTookPart{};
    std::array<bool, PlanetCount> planetTookPart{};
    ForEachChartLine(selection, [&](const ChartLine &line) {
        lines.push_back(line);
        signTookPart.at(line.sign) = true;
        planetTookPart.at(line.planet) = true;
    });

    std::string text;
    if (lines.empty()) {
        text += "No lines are drawn and no box is striped. ";
    }

    // Told system by system, the way the Key groups the colours.
    for (std::size_t r = 0; r < RulershipSystemCount; ++r) {
        std::vector<std::string> joins;
        for (const ChartLine &line : lines) {
            if (line.kind == ChartLine::Kind::Rulership && line.system == static_cast<int>(r)) {
                joins.push_back(std::string(SignFullNames.at(line.sign)) + " to " +
                                std::string(PlanetNames.at(line.planet)));
            }
        }
        if (!joins.empty()) {
            text += sentence(std::string(RulershipSystemNames.at(r)) + " Rulerships", joins);
        }
    }

    for (std::size_t d = 0; d < DecanateSystemCount; ++d) {
        std::vector<std::string> signs;
        for (std::size_t s = 0; s < SignCount; ++s) {
            std::vector<std::string> decanates;
            for (const ChartLine &line : lines) {
                if (line.kind == ChartLine::Kind::Decanate && line.system == static_cast<int>(d) &&
                    line.sign == static_cast<int>(s)) {
                    decanates.push_back(std::string(DecanateNames.at(line.place)) + " to " +
                                        std::string(PlanetNames.at(line.planet)));
                }
            }
            if (!decanates.empty()) {
                signs.push_back(std::string(SignFullNames.at(s)) + ", " + JoinWords(decanates));
            }
        }
        if (!signs.empty()) {
            text += semicolonSentence(std::string(DecanateSystemNames.at(d)) + " decanates", signs);
        }
    }

    std::vector<std::string> stripedSigns;
    for (std::size_t s = 0; s < SignCount; ++s) {
        if (signTookPart.at(s)) {
            stripedSigns.push_back(std::string(SignFullNames.at(s)) + " with " +
                                   rayList(SignRays.at(s)));
        }
    }
    if (!stripedSigns.empty()) {
        text += semicolonSentence("Striped signs", stripedSigns);
    }

    std::vector<std::string> stripedPlanets;
    std::vector<std::string> nonSacred;
    for (std::size_t p = 0; p < PlanetCount; ++p) {
        if (planetTookPart.at(p)) {
            stripedPlanets.push_back(std::string(PlanetNames.at(p)) + " with " +
                                     rayList(static_cast<TRaySet>(1U << PlanetRay.at(p))));
        }
        if (IsNonSacred(p)) {
            nonSacred.push_back(std::string(PlanetNames.at(p)));
        }
    }
    if (!stripedPlanets.empty()) {
        text += semicolonSentence("Striped planets", stripedPlanets);
    }
    text += sentence("Non-sacred planets, named in italics", nonSacred);

    // No trailing blank after the last sentence.
    text.pop_back();
    return text;
}
