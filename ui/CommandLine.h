// The program's command line.
#pragma once

#include "platform/widgets/display/QtOptions.h"
#include "tables/ChartStyles.h"
#include "ui/ChartFile.h"
#include "ui/Fault.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCommandLineParser;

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
    QByteArray imageFile; // the bytes given; empty: no image
    ChartFormat format = ChartFormat::Png;
    bool describe = false;
    int scale = 1;
    ChartStyle style = ChartStyle::Original;
    std::vector<SelectionStep> steps;
};

struct CommandLine {
    // Set: the program ends at once with this status after printing `out` on stdout.
    std::optional<int> ended;
    QString out;
    // Set: the program ends at once, telling it.
    std::optional<TFault> fault;
    // Set: the chart is drawn without a display and the program ends.
    std::optional<RenderRequest> render;
    // What Qt's own options among the arguments ask of the window's platform.
    TQtPlatformOptions qt;

    std::optional<int> exitStatus() const { return fault ? fault->exitStatus : ended; }
};

// An argument (as argumentBytes gives it) as one line of a terminal can show it: cut to a
// readable length, with control characters, and bytes that are not UTF-8, written as \xNN.
QString shown(const QString &argument);

// Each argument's bytes as Latin-1 characters, so that a file name keeps every byte it has.
QStringList argumentBytes(int argc, char **argv);

// The program's command line, read once at the start: the program's options and Qt's own
// beside them, with one dash or two.
class TArguments {
public:
    // `arguments` as argumentBytes gives them, the program's name first.
    explicit TArguments(QStringList arguments);
    ~TArguments();
    TArguments(const TArguments &) = delete;
    TArguments &operator=(const TArguments &) = delete;

    // The value of --language, known before anything is said, so that all the program says is
    // said in that language.
    std::optional<QString> language() const;
    // What the arguments ask, its words in the language the program speaks now. Gives neither
    // an end nor a render when the window is to open.
    CommandLine read() const;

private:
    QStringList m_arguments;
    std::unique_ptr<QCommandLineParser> m_parser;
    bool m_parsed = false;
    QString m_valueMissing; // the first option given without the value it needs
};

// The command line of `arguments` read at once.
CommandLine readCommandLine(const QStringList &arguments);
