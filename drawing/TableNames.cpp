/*
 * Keeps one list of display names per table in a single static array, filled with the English
 * names on first use. Lookups index it by NameTable, then by item; TranslateTableNames() refills
 * it, starting from the English sources again, so the language can change repeatedly.
 */
#include "drawing/TableNames.h"

#include "tables/AstroTables.h"

#include <QCoreApplication>

#include <array>
#include <string_view>
#include <vector>

namespace {

struct Source {
    const char *context; // as the table marks its names
    std::span<const std::string_view> names;
};

// By NameTable.
const std::array<Source, 9> Sources{{
    {"SignLabel", SignNames},
    {"Sign", SignFullNames},
    {"PlanetLabel", PlanetLabels},
    {"Planet", PlanetNames},
    {"Mode", ModeNames},
    {"Element", ElementNames},
    {"RulershipSystem", RulershipSystemNames},
    {"DecanateSystem", DecanateSystemNames},
    {"Decanate", DecanateNames},
}};

// Qt returns the source text where it finds no translation, so the result keeps the source's
// length and order.
std::vector<QString> translated(const Source &source)
{
    std::vector<QString> names;
    for (const std::string_view name : source.names) {
        // Every name is a literal, so it ends in a NUL.
        names.push_back(QCoreApplication::translate(source.context, name.data()));
    }
    return names;
}

std::array<std::vector<QString>, Sources.size()> &names()
{
    static std::array<std::vector<QString>, Sources.size()> all = [] {
        std::array<std::vector<QString>, Sources.size()> english;
        for (std::size_t t = 0; t < Sources.size(); ++t) {
            for (const std::string_view name : Sources.at(t).names) {
                english.at(t).push_back(
                    QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
            }
        }
        return english;
    }();
    return all;
}

} // namespace

std::span<const QString> TableNames(NameTable table)
{
    return names().at(static_cast<std::size_t>(table));
}

// A table or index out of range throws std::out_of_range, as both lookups use at().
const QString &TableName(NameTable table, std::size_t index)
{
    return names().at(static_cast<std::size_t>(table)).at(index);
}

void TranslateTableNames()
{
    for (std::size_t t = 0; t < Sources.size(); ++t) {
        // Replaces the whole vector, so spans and references handed out earlier dangle and must be
        // fetched again.
        names().at(t) = translated(Sources.at(t));
    }
}
