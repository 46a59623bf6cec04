#include "CommandLine.h"

#include "AstroTables.h"
#include "NameMatch.h"
#include "Version.h"
#include "WordList.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string_view>

namespace {

enum class OptionKind {
    Help,
    Version,
    Render,
    Format,
    Describe,
    Signs,
    Planets,
    Systems,
    Decanates,
    Scale
};

struct ProgramOption {
    std::string_view shortName; // without its dash; empty: none
    std::string_view longName;  // without its dashes
    std::string_view valueName; // empty: the option takes no value
    std::string_view description;
    OptionKind kind;
};

// The program's own options; the usage lists them in this order.
constexpr std::array ProgramOptions{
    ProgramOption{"h", "help", "", "show this help and exit", OptionKind::Help},
    ProgramOption{"v", "version", "", "print the version and exit", OptionKind::Version},
    ProgramOption{"", "render", "FILE",
                  "draw the chart into a .png, .svg or .pdf FILE (- for the standard output) and "
                  "exit",
                  OptionKind::Render},
    ProgramOption{"", "format", "FORMAT", "png, svg or pdf, where the FILE's name does not say",
                  OptionKind::Format},
    ProgramOption{"", "describe", "", "print the chart in words, without a display, and exit",
                  OptionKind::Describe},
    ProgramOption{"", "signs", "LIST", "the signs to tick, or all or none", OptionKind::Signs},
    ProgramOption{"", "planets", "LIST", "the planets to tick, or all or none",
                  OptionKind::Planets},
    ProgramOption{"", "systems", "LIST",
                  "the rulership systems to tick, or all (as the All button) or none",
                  OptionKind::Systems},
    ProgramOption{"", "decanates", "NAME", "the decanate system to tick, or none",
                  OptionKind::Decanates},
    ProgramOption{"", "scale", "N", "device pixels per pixel of a PNG image, 1 to 4 (1)",
                  OptionKind::Scale},
};

// Echoed values are cut to this many characters.
constexpr int ShownLength = 120;

QString text(std::string_view latin1)
{
    return QLatin1StringView(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

const ProgramOption *optionNamed(QStringView name)
{
    const auto found =
        std::find_if(ProgramOptions.begin(), ProgramOptions.end(), [name](const auto &option) {
            return name == text(option.longName) ||
                   (!option.shortName.empty() && name == text(option.shortName));
        });
    return found == ProgramOptions.end() ? nullptr : &*found;
}

const ProgramOption &option(OptionKind kind)
{
    return *std::find_if(ProgramOptions.begin(), ProgramOptions.end(),
                         [kind](const auto &option) { return option.kind == kind; });
}

QString longName(OptionKind kind)
{
    return text(option(kind).longName);
}

bool looksLikeOption(QStringView argument)
{
    return argument.size() > 1 && argument[0] == u'-' &&
           (argument[1] == u'-' || argument[1].isLetter());
}

// The name an argument gives as an option, with one dash or two and without its "=value".
QStringView nameOf(QStringView argument)
{
    if (!looksLikeOption(argument)) {
        return {};
    }
    const QStringView name = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    return equals < 0 ? name : name.first(equals);
}

} // namespace

std::string shown(const QString &argument)
{
    const QByteArray bytes = argument.toLatin1();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder(bytes);
    const bool utf8 = !decoder.hasError();
    if (!utf8) {
        decoded = argument;
    }
    std::string line;
    int count = 0;
    for (const char32_t c : decoded.toUcs4()) {
        if (count++ == ShownLength) {
            line += "...";
            break;
        }
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || (!utf8 && c >= 0x80)) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", static_cast<unsigned>(c));
            line += escaped.data();
        } else {
            line += QString::fromUcs4(&c, 1).toStdString();
        }
    }
    return line;
}

namespace {

CommandLine ended(int status, std::string out)
{
    return {status, std::move(out), {}, std::nullopt};
}

// One line naming what is wrong, exit status 2.
CommandLine rejected(const std::string &what)
{
    return {2, {}, "quorvane: " + what + "; see 'quorvane --help'", std::nullopt};
}

// One line naming a wrong value and what is accepted, exit status 2.
CommandLine rejectedValue(OptionKind kind, const QString &value, const std::string &accepted)
{
    return {2,
            {},
            "quorvane: --" + std::string(option(kind).longName) + " does not take '" +
                shown(value) + "'; it takes " + accepted,
            std::nullopt};
}

std::string usage()
{
    std::string usage =
        "Usage: quorvane [options]\n"
        "Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and\n"
        "decanates under the rulership systems you tick, with a key to its colours.\n"
        "\n"
        "Options:\n";
    for (const ProgramOption &option : ProgramOptions) {
        std::string names = option.shortName.empty() ? "      --" + std::string(option.longName)
                                                     : "  -" + std::string(option.shortName) +
                                                           ", --" + std::string(option.longName);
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
             JoinWords(SignFullNames, ", ") +
             "\n"
             "  planets:   " +
             JoinWords(PlanetNames, ", ") +
             "\n"
             "  systems:   " +
             JoinWords(RulershipSystemNames, ", ") +
             "\n"
             "  decanates: " +
             JoinWords(DecanateSystemNames, ", ") +
             "\n"
             "For example: quorvane --render chart.png --systems esoteric --scale 2\n"
             "\n"
             "Qt's own options, such as -platform NAME, -display NAME and -qwindowgeometry\n"
             "WxH+X+Y, work as well for the window.\n"
             "\n"
             "The window needs a graphical display: an X11 display (DISPLAY) or a Wayland\n"
             "compositor (WAYLAND_DISPLAY). --render and --describe need none.\n";
    return usage;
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

std::string meantNames(std::span<const std::string_view> names, const std::vector<std::size_t> &at)
{
    std::vector<std::string_view> meant;
    for (const std::size_t index : at) {
        meant.push_back(names[index]);
    }
    return JoinWords(meant, " or ");
}

// Reads "all", "none" or names separated by commas; one decanate system at most.
std::optional<CommandLine> readStep(OptionKind kind, const QString &value, SelectionStep &step)
{
    constexpr auto first = static_cast<int>(OptionKind::Signs);
    step.list = static_cast<SelectionStep::List>(static_cast<int>(kind) - first);
    const std::span<const std::string_view> names = namesOf(step.list);
    const bool single = step.list == SelectionStep::List::Decanates;
    if (value.compare(u"all", Qt::CaseInsensitive) == 0 && !single) {
        step.choice = SelectionStep::Choice::All;
        return std::nullopt;
    }
    if (value.compare(u"none", Qt::CaseInsensitive) == 0) {
        step.choice = SelectionStep::Choice::None;
        return std::nullopt;
    }
    const std::string accepted =
        single ? "one of " + nameList(names) + ", or none"
               : "names separated by commas from " + nameList(names) + ", or all or none";
    for (const QString &name : value.split(u',')) {
        const std::vector<std::size_t> meant = namesMeant(name.toLatin1().toStdString(), names);
        if (meant.size() > 1) {
            return rejected("--" + std::string(option(kind).longName) + " '" + shown(name) +
                            "' could be " + meantNames(names, meant));
        }
        if (meant.empty() || (single && !step.items.empty())) {
            return rejectedValue(kind, name.isEmpty() ? value : name, accepted);
        }
        step.items.push_back(meant.front());
    }
    return std::nullopt;
}

// The format that --format names, or else the one the file's suffix says; PNG for a name with no
// suffix, such as "-" or a device.
std::optional<CommandLine> readFormat(const QCommandLineParser &parser, RenderRequest &request)
{
    const QString path = QString::fromLocal8Bit(QByteArray::fromStdString(request.imagePath));
    if (parser.isSet(longName(OptionKind::Format))) {
        const QString value = parser.value(longName(OptionKind::Format));
        const std::optional<ChartFormat> format = chartFormatOf(QStringLiteral("a.") + value);
        if (!format) {
            return rejectedValue(OptionKind::Format, value, "png, svg or pdf");
        }
        request.format = *format;
    } else if (const std::optional<ChartFormat> format = chartFormatOf(path)) {
        request.format = *format;
    } else if (!QFileInfo(path).suffix().isEmpty()) {
        return rejected("'" + shown(QString::fromLatin1(request.imagePath)) +
                        "' does not end in .png, .svg or .pdf: give --format png, svg or pdf");
    }
    return std::nullopt;
}

// The options that draw a chart, in the order given, once each.
std::optional<CommandLine> readRender(const QCommandLineParser &parser,
                                      const std::vector<OptionKind> &given, RenderRequest &request)
{
    const bool render = parser.isSet(longName(OptionKind::Render));
    request.describe = parser.isSet(longName(OptionKind::Describe));
    if (render) {
        const QString file = parser.value(longName(OptionKind::Render));
        if (file.isEmpty()) {
            return rejectedValue(OptionKind::Render, file,
                                 "the name of a file to write: .png, .svg or .pdf");
        }
        request.imagePath = file.toLatin1().toStdString();
        if (std::optional<CommandLine> wrong = readFormat(parser, request)) {
            return wrong;
        }
        if (request.describe && request.imagePath == "-") {
            return rejected("--render - and --describe would both write to the standard output");
        }
    }
    if (parser.isSet(longName(OptionKind::Scale))) {
        if (!render || request.format != ChartFormat::Png) {
            return rejected("--scale applies to a PNG image only");
        }
        const QString value = parser.value(longName(OptionKind::Scale));
        if (value.size() != 1 || value[0] < u'1' || value[0] > u'4') {
            return rejectedValue(OptionKind::Scale, value, "1, 2, 3 or 4");
        }
        request.scale = value[0].digitValue();
    }
    for (const OptionKind kind : given) {
        if (kind >= OptionKind::Signs && kind <= OptionKind::Decanates) {
            SelectionStep step;
            if (std::optional<CommandLine> wrong =
                    readStep(kind, parser.value(longName(kind)), step)) {
                return wrong;
            }
            request.steps.push_back(std::move(step));
        }
    }
    return std::nullopt;
}

// The argument that gave an unknown option's name.
QString argumentNaming(const QStringList &arguments, const QString &name)
{
    const auto found =
        std::find_if(arguments.begin() + 1, arguments.end(),
                     [&name](const QString &argument) { return nameOf(argument) == name; });
    return found == arguments.end() ? QStringLiteral("--") + name : *found;
}

} // namespace

bool asksForNoWindow(int argc, char **argv)
{
    const QStringList arguments = argumentBytes(argc, argv);
    return std::any_of(arguments.begin() + 1, arguments.end(), [](const QString &argument) {
        const ProgramOption *option = optionNamed(nameOf(argument));
        return option && option->kind <= OptionKind::Describe;
    });
}

QStringList argumentBytes(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLatin1(argv[i]);
    }
    return arguments;
}

CommandLine readCommandLine(const QStringList &arguments, QtOptions qtOptions)
{
    // An option's value is never another option: "--render --describe" names no file.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const ProgramOption *option = optionNamed(nameOf(arguments[i]));
        if (!option || option->valueName.empty() || arguments[i].contains(u'=')) {
            continue;
        }
        if (i + 1 == arguments.size() || looksLikeOption(arguments[i + 1])) {
            return rejected("option '" + shown(arguments[i]) + "' needs a value");
        }
        ++i;
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const ProgramOption &option : ProgramOptions) {
        QStringList names;
        if (!option.shortName.empty()) {
            names << text(option.shortName);
        }
        names << text(option.longName);
        parser.addOption(
            QCommandLineOption(names, text(option.description), text(option.valueName)));
    }
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(longName(OptionKind::Help))) {
        return ended(0, usage());
    }
    if (parser.isSet(longName(OptionKind::Version))) {
        return ended(0, "quorvane " + std::string(ProgramVersion) + "\n");
    }
    const bool othersAreQts = qtOptions == QtOptions::Among;
    if (!othersAreQts && !parser.unknownOptionNames().isEmpty()) {
        return rejected("unknown option '" +
                        shown(argumentNaming(arguments, parser.unknownOptionNames().front())) +
                        "'");
    }
    if (!parsed && parser.unknownOptionNames().isEmpty()) {
        return rejected(parser.errorText().toStdString());
    }
    if (!othersAreQts && !parser.positionalArguments().isEmpty()) {
        return rejected("unexpected argument '" + shown(parser.positionalArguments().front()) +
                        "': the program opens no files");
    }
    std::vector<OptionKind> given;
    for (const QString &name : parser.optionNames()) {
        const OptionKind kind = optionNamed(name)->kind;
        if (std::find(given.begin(), given.end(), kind) != given.end()) {
            return rejected("--" + longName(kind).toStdString() + " is given twice");
        }
        given.push_back(kind);
    }
    const bool drawn =
        parser.isSet(longName(OptionKind::Render)) || parser.isSet(longName(OptionKind::Describe));
    if (!parser.isSet(longName(OptionKind::Render)) && parser.isSet(longName(OptionKind::Format))) {
        return rejected("--format goes with --render");
    }
    if (!drawn && !given.empty()) {
        return rejected("--signs, --planets, --systems, --decanates and --scale go with --render "
                        "or --describe");
    }
    if (!drawn) {
        return {};
    }
    RenderRequest request;
    if (std::optional<CommandLine> wrong = readRender(parser, given, request)) {
        return *wrong;
    }
    return {std::nullopt, {}, {}, std::move(request)};
}
