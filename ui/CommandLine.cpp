#include "CommandLine.h"

#include "AstroTables.h"
#include "NameMatch.h"
#include "Version.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace {

enum class OptionKind {
    Help,
    Version,
    Render,
    Describe,
    Signs,
    Planets,
    Systems,
    Decanates,
    Scale
};

struct ProgramOption {
    std::string_view shortName;
    std::string_view longName;
    std::string_view valueName; // empty: the option takes no value
    std::string_view description;
    OptionKind kind;
};

// The program's own options; the usage lists them in this order.
constexpr std::array ProgramOptions{
    ProgramOption{"-h", "--help", "", "show this help and exit", OptionKind::Help},
    ProgramOption{"-v", "--version", "", "print the version and exit", OptionKind::Version},
    ProgramOption{"", "--render", "FILE", "draw the chart into a .png, .svg or .pdf FILE and exit",
                  OptionKind::Render},
    ProgramOption{"", "--describe", "", "print the chart in words, without a display, and exit",
                  OptionKind::Describe},
    ProgramOption{"", "--signs", "LIST", "the signs to tick, or all or none", OptionKind::Signs},
    ProgramOption{"", "--planets", "LIST", "the planets to tick, or all or none",
                  OptionKind::Planets},
    ProgramOption{"", "--systems", "LIST",
                  "the rulership systems to tick, or all (as the All button) or none",
                  OptionKind::Systems},
    ProgramOption{"", "--decanates", "NAME", "the decanate system to tick, or none",
                  OptionKind::Decanates},
    ProgramOption{"", "--scale", "N", "device pixels per pixel of a PNG image, 1 to 4 (1)",
                  OptionKind::Scale},
};

enum class QtValue { None, Next, Joined, NextOrJoined };

struct QtOption {
    std::string_view name;
    QtValue value;
};

// Options that QGuiApplication, QApplication and the X11 platform read themselves.
constexpr std::array QtOptions{
    QtOption{"-platform", QtValue::Next},
    QtOption{"-platformpluginpath", QtValue::Next},
    QtOption{"-platformtheme", QtValue::Next},
    QtOption{"-plugin", QtValue::Next},
    QtOption{"-qwindowgeometry", QtValue::Next},
    QtOption{"-geometry", QtValue::Next},
    QtOption{"-qwindowtitle", QtValue::Next},
    QtOption{"-title", QtValue::Next},
    QtOption{"-qwindowicon", QtValue::Next},
    QtOption{"-icon", QtValue::Next},
    QtOption{"-display", QtValue::Next},
    QtOption{"-name", QtValue::Next},
    QtOption{"-session", QtValue::Next},
    QtOption{"-style", QtValue::NextOrJoined},
    QtOption{"-stylesheet", QtValue::NextOrJoined},
    QtOption{"-qmljsdebugger", QtValue::Joined},
    QtOption{"-reverse", QtValue::None},
    QtOption{"-widgetcount", QtValue::None},
    QtOption{"-nograb", QtValue::None},
    QtOption{"-dograb", QtValue::None},
    QtOption{"-sync", QtValue::None},
    QtOption{"-testability", QtValue::None},
};

std::string joinedNames(std::span<const std::string_view> names)
{
    std::string text;
    for (const std::string_view name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

void printUsage()
{
    std::string usage =
        "Usage: quorvane [options]\n"
        "Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and\n"
        "decanates under the rulership systems you tick, with a key to its colours.\n"
        "\n"
        "Options:\n";
    for (const ProgramOption &option : ProgramOptions) {
        std::string names = option.shortName.empty() ? "      " + std::string(option.longName)
                                                     : "  " + std::string(option.shortName) + ", " +
                                                           std::string(option.longName);
        if (!option.valueName.empty()) {
            names += " " + std::string(option.valueName);
        }
        names.resize(std::max<std::size_t>(names.size() + 2, 26), ' ');
        usage += names + std::string(option.description) + "\n";
    }
    usage += "\n"
             "With --render or --describe the chart starts as the window does, then each of\n"
             "--signs, --planets, --systems and --decanates ticks its list in the order given,\n"
             "by the window's rules: ticking a decanate system unticks every rulership system\n"
             "and the other decanate systems, ticking a rulership system unticks the decanate\n"
             "systems, and of the first three rulership systems only one stays ticked. A LIST\n"
             "is names separated by commas, in any case; a unique beginning of a name will do.\n"
             "  signs:     " +
             joinedNames(SignFullNames) +
             "\n"
             "  planets:   " +
             joinedNames(PlanetNames) +
             "\n"
             "  systems:   " +
             joinedNames(RulershipSystemNames) +
             "\n"
             "  decanates: " +
             joinedNames(DecanateSystemNames) +
             "\n"
             "For example: quorvane --render chart.png --systems esoteric --scale 2\n"
             "\n"
             "Qt's own options, such as -platform NAME, -display NAME and -qwindowgeometry\n"
             "WxH+X+Y, work as well.\n"
             "\n"
             "The window needs a graphical display: an X11 display (DISPLAY) or a Wayland\n"
             "compositor (WAYLAND_DISPLAY). --render and --describe need none.\n";
    std::fputs(usage.c_str(), stdout);
}

int reject(const std::string &what)
{
    std::fprintf(stderr, "quorvane: %s; see 'quorvane --help'\n", what.c_str());
    return 2;
}

// Qt reads its options with one dash or two.
std::string_view oneDash(std::string_view argument)
{
    return argument.starts_with("--") ? argument.substr(1) : argument;
}

// How many arguments a Qt option at `argument` takes up, counting itself; 0 when it is none.
int qtOptionLength(std::string_view argument, bool valueFollows)
{
    const std::string_view name = oneDash(argument);
    for (const QtOption &option : QtOptions) {
        const bool joinable =
            option.value == QtValue::Joined || option.value == QtValue::NextOrJoined;
        if (joinable && name.starts_with(std::string(option.name) + "=")) {
            return 1;
        }
        if (name != option.name || option.value == QtValue::Joined) {
            continue;
        }
        if (option.value == QtValue::None) {
            return 1;
        }
        return valueFollows ? 2 : -1;
    }
    return 0;
}

} // namespace

namespace {

// One line naming a wrong value and what is accepted, exit status 2.
int rejectValue(std::string_view option, std::string_view value, const std::string &accepted)
{
    std::fprintf(stderr, "quorvane: %s does not take '%s'; it takes %s\n",
                 std::string(option).c_str(), std::string(value).c_str(), accepted.c_str());
    return 2;
}

std::span<const std::string_view> namesOf(SelectionStep::List list)
{
    switch (list) {
    case SelectionStep::List::Signs:
        return SignFullNames;
    case SelectionStep::List::Planets:
        return PlanetNames;
    case SelectionStep::List::Systems:
        return RulershipSystemNames;
    case SelectionStep::List::Decanates:
        return DecanateSystemNames;
    }
    return {};
}

bool sameWord(std::string_view typed, std::string_view word)
{
    return std::equal(typed.begin(), typed.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

// Reads "all", "none" or names separated by commas; one decanate system at most.
std::optional<int> readStep(std::string_view option, std::string_view value,
                            SelectionStep::List list, SelectionStep &step)
{
    const std::span<const std::string_view> names = namesOf(list);
    const bool single = list == SelectionStep::List::Decanates;
    const std::string accepted =
        single ? "one of " + nameList(names) + ", or none"
               : "names separated by commas from " + nameList(names) + ", or all or none";
    step.list = list;
    if (sameWord(value, "all") && !single) {
        step.choice = SelectionStep::Choice::All;
        return std::nullopt;
    }
    if (sameWord(value, "none")) {
        step.choice = SelectionStep::Choice::None;
        return std::nullopt;
    }
    std::size_t from = 0;
    while (from <= value.size()) {
        const std::size_t comma = std::min(value.find(',', from), value.size());
        const std::string_view name = value.substr(from, comma - from);
        const std::optional<std::size_t> index = matchName(name, names);
        if (!index || (single && !step.items.empty())) {
            return rejectValue(option, name.empty() ? value : name, accepted);
        }
        step.items.push_back(*index);
        from = comma + 1;
    }
    return std::nullopt;
}

// Reads the value of one of the render options into the request.
std::optional<int> readValue(const ProgramOption &option, std::string_view value,
                             RenderRequest &request)
{
    switch (option.kind) {
    case OptionKind::Render:
        if (value.empty()) {
            return rejectValue(option.longName, value,
                               "the name of a file to write: .png, .svg or .pdf");
        }
        request.imagePath = value;
        return std::nullopt;
    case OptionKind::Scale:
        if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
            return rejectValue(option.longName, value, "1, 2, 3 or 4");
        }
        request.scale = value[0] - '0';
        return std::nullopt;
    case OptionKind::Signs:
    case OptionKind::Planets:
    case OptionKind::Systems:
    case OptionKind::Decanates: {
        SelectionStep step;
        constexpr auto first = static_cast<int>(OptionKind::Signs);
        const auto list = static_cast<SelectionStep::List>(static_cast<int>(option.kind) - first);
        if (std::optional<int> status = readStep(option.longName, value, list, step)) {
            return status;
        }
        request.steps.push_back(std::move(step));
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

CommandLine readCommandLine(int argc, char **argv)
{
    RenderRequest request;
    bool drawn = false;
    bool selected = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = argument.substr(0, argument.find('='));
        const auto own = std::find_if(
            ProgramOptions.begin(), ProgramOptions.end(), [name](const ProgramOption &option) {
                return name == option.shortName || name == option.longName;
            });
        if (own != ProgramOptions.end() && (name == argument || !own->valueName.empty())) {
            switch (own->kind) {
            case OptionKind::Help:
                printUsage();
                return {0, std::nullopt};
            case OptionKind::Version:
                std::printf("quorvane %s\n", ProgramVersion);
                return {0, std::nullopt};
            case OptionKind::Describe:
                request.describe = true;
                drawn = true;
                continue;
            default:
                break;
            }
            std::string_view value;
            if (name != argument) {
                value = argument.substr(name.size() + 1);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return {reject("option '" + std::string(argument) + "' needs a value"),
                        std::nullopt};
            }
            if (const std::optional<int> status = readValue(*own, value, request)) {
                return {status, std::nullopt};
            }
            drawn = drawn || own->kind == OptionKind::Render;
            selected = selected || own->kind != OptionKind::Render;
            continue;
        }
        const int length = qtOptionLength(argument, i + 1 < argc);
        if (length < 0) {
            return {reject("option '" + std::string(argument) + "' needs a value"), std::nullopt};
        }
        if (length == 0) {
            return {reject(argument.starts_with('-')
                               ? "unknown option '" + std::string(argument) + "'"
                               : "unexpected argument '" + std::string(argument) +
                                     "': the program opens no files"),
                    std::nullopt};
        }
        i += length - 1;
    }
    if (selected && !drawn) {
        return {reject("--signs, --planets, --systems, --decanates and --scale go with --render "
                       "or --describe"),
                std::nullopt};
    }
    if (drawn) {
        return {std::nullopt, std::move(request)};
    }
    return {};
}
