// The tables' names in the language the program speaks: what every box, list, caption and
// sentence shows.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

// Which names: each of the tables' name tables, in the order of its index.
enum class NameTable : std::uint8_t {
    SignLabels, // in a box: "Sagitt."
    Signs,      // read in full: "Sagittarius"
    PlanetLabels,
    Planets,
    Modes,
    Elements,
    RulershipSystems,
    DecanateSystems,
    Decanates,
};

// The names of one table, as the translations installed at the last TranslateTableNames() give
// them (English before it), until the next TranslateTableNames(). Looked up once, so that a
// redraw allocates nothing.
std::span<const QString> TableNames(NameTable table);

// One name of a table.
const QString &TableName(NameTable table, std::size_t index);

// Looks every name up again in the translations now installed in the application.
void TranslateTableNames();
