// The program's command line.
#pragma once

#include "ChartFile.h"
#include "ChartStyles.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One --signs, --planets, --systems or --decanates, applied in the order given.
struct SelectionStep {
    enum class List : std::uint8_t { Signs, Planets, Systems, Decanates };
    enum class Choice : std::uint8_t { Names, All, None };
    List list = List::Signs;
    Choice choice = Choice::Names;
    // Indices into the list, in the order typed.
    std::vector<std::size_t> items;
};

// A chart to draw without a window: to a PNG, SVG or PDF file, as words on stdout, or both.
struct RenderRequest {
    std::string imagePath; // the bytes given; empty: no image
    ChartFormat format = ChartFormat::Png;
    bool describe = false;
    int scale = 1;
    ChartStyle style = ChartStyle::Original;
    std::vector<SelectionStep> steps;
};

struct CommandLine {
    // Set: the program ends at once with this status, after printing `out` on stdout and
    // `error` (one line) on stderr.
    std::optional<int> exitStatus;
    std::string out;
    std::string error;
    // Set: the chart is drawn without a display and the program ends.
    std::optional<RenderRequest> render;
};

// Whether the arguments ask for no window at all (the usage, the version, a chart drawn or
// described): then the program starts no display, and Qt's own options, which are for the
// window, are not taken.
bool asksForNoWindow(int argc, char **argv);

// An argument (as argumentBytes gives it) as one line of a terminal can show it: cut to a
// readable length, with control characters, and bytes that are not UTF-8, written as \xNN.
std::string shown(const QString &argument);

// The value of --language among `arguments` (as argumentBytes gives them), read before the rest
// so that all the program says is said in that language.
std::optional<QString> languageAsked(const QStringList &arguments);

// Each argument's bytes as Latin-1 characters, so that a file name keeps every byte it has.
QStringList argumentBytes(int argc, char **argv);

// Whether Qt has taken its own options out of the arguments yet. Before, what is not ours may
// be Qt's, and only the faults in our own options can be told.
enum class QtOptions : std::uint8_t { Taken, Among };

// Reads the program's options from `arguments` (as argumentBytes gives them, the program's name
// first). Gives neither status nor render when the window is to open.
CommandLine readCommandLine(const QStringList &arguments, QtOptions qtOptions = QtOptions::Taken);
