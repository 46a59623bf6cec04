#include "CommandLine.h"

#include "Version.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

enum class OptionKind { Help, Version };

struct ProgramOption {
    std::string_view shortName;
    std::string_view longName;
    std::string_view description;
    OptionKind kind;
};

// The program's own options; the usage lists them in this order.
constexpr std::array ProgramOptions{
    ProgramOption{"-h", "--help", "show this help and exit", OptionKind::Help},
    ProgramOption{"-v", "--version", "print the version and exit", OptionKind::Version},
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

void printUsage()
{
    std::string usage =
        "Usage: quorvane [options]\n"
        "Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and\n"
        "decanates under the rulership systems you tick, with a key to its colours.\n"
        "\n"
        "Options:\n";
    for (const ProgramOption &option : ProgramOptions) {
        std::string names =
            "  " + std::string(option.shortName) + ", " + std::string(option.longName);
        names.resize(std::max<std::size_t>(names.size() + 2, 18), ' ');
        usage += names + std::string(option.description) + "\n";
    }
    usage += "\n"
             "Qt's own options, such as -platform NAME, -display NAME and -qwindowgeometry\n"
             "WxH+X+Y, work as well.\n"
             "\n"
             "The program needs a graphical display: an X11 display (DISPLAY) or a Wayland\n"
             "compositor (WAYLAND_DISPLAY).\n";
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

std::optional<int> readCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto own = std::find_if(
            ProgramOptions.begin(), ProgramOptions.end(), [argument](const ProgramOption &option) {
                return argument == option.shortName || argument == option.longName;
            });
        if (own != ProgramOptions.end()) {
            switch (own->kind) {
            case OptionKind::Help:
                printUsage();
                return 0;
            case OptionKind::Version:
                std::printf("quorvane %s\n", ProgramVersion);
                return 0;
            }
        }
        const int length = qtOptionLength(argument, i + 1 < argc);
        if (length < 0) {
            return reject("option '" + std::string(argument) + "' needs a value");
        }
        if (length == 0) {
            return reject(argument.starts_with('-')
                              ? "unknown option '" + std::string(argument) + "'"
                              : "unexpected argument '" + std::string(argument) +
                                    "': the program opens no files");
        }
        i += length - 1;
    }
    return std::nullopt;
}
