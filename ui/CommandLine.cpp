#include "ui/CommandLine.h"

#include "drawing/TableNames.h"
#include "drawing/WordList.h"
#include "tables/AstroTables.h"
#include "ui/Language.h"
#include "ui/NameMatch.h"
#include "ui/StyleSetting.h"
#include "ui/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
    Scale,
    Colours,
    Language
};

struct ProgramOption {
    std::string_view shortName; // without its dash; empty: none
    std::string_view longName;  // without its dashes
    std::string_view valueName; // empty: the option takes no value
    // A plain C string, since translate() looks the text up by its zero-terminated source when the
    // usage is built.
    const char *description;    // marked for translation
    OptionKind kind;
};

// The program's own options; the usage lists them in this order.
// The value names are the options' own syntax, the same in every language, as the option names
// are; the descriptions refer to them.
constexpr std::array ProgramOptions{
    ProgramOption{"h", "help", "", QT_TRANSLATE_NOOP("CommandLine", "show this help and exit"),
                  OptionKind::Help},
    ProgramOption{"v", "version", "",
                  QT_TRANSLATE_NOOP("CommandLine", "print the version and exit"),
                  OptionKind::Version},
    ProgramOption{"", "render", "FILE",
                  QT_TRANSLATE_NOOP("CommandLine", "draw the chart into a .png, .svg or .pdf FILE "
                                                   "(- for the standard output) and exit"),
                  OptionKind::Render},
    ProgramOption{"", "format", "FORMAT",
                  QT_TRANSLATE_NOOP("CommandLine", "png, svg or pdf, where the FILE's name does "
                                                   "not say"),
                  OptionKind::Format},
    ProgramOption{"", "describe", "",
                  QT_TRANSLATE_NOOP("CommandLine", "print the chart in words, without a display, "
                                                   "and exit"),
                  OptionKind::Describe},
    ProgramOption{"", "signs", "LIST",
                  QT_TRANSLATE_NOOP("CommandLine", "the signs to tick, or all or none"),
                  OptionKind::Signs},
    ProgramOption{"", "planets", "LIST",
                  QT_TRANSLATE_NOOP("CommandLine", "the planets to tick, or all or none"),
                  OptionKind::Planets},
    ProgramOption{"", "systems", "LIST",
                  QT_TRANSLATE_NOOP("CommandLine", "the rulership systems to tick, or all (as the "
                                                   "All button) or none"),
                  OptionKind::Systems},
    ProgramOption{"", "decanates", "NAME",
                  QT_TRANSLATE_NOOP("CommandLine", "the decanate system to tick, or none"),
                  OptionKind::Decanates},
    ProgramOption{"", "scale", "N",
                  QT_TRANSLATE_NOOP("CommandLine", "device pixels per pixel of a PNG image, 1 to "
                                                   "4 (1)"),
                  OptionKind::Scale},
    ProgramOption{"", "colours", "STYLE",
                  QT_TRANSLATE_NOOP("CommandLine", "the chart's colours: original, distinct (told "
                                                   "apart by every eye) or mono (black and white)"),
                  OptionKind::Colours},
    ProgramOption{"", "language", "CODE",
                  QT_TRANSLATE_NOOP("CommandLine", "the language to speak, as below"),
                  OptionKind::Language},
};

// Echoed values are cut to this many characters.
constexpr int ShownLength = 120;

// The view's length is passed on, so the text need not end in a zero. It has to be Latin-1, as the
// option table is.
QString text(std::string_view latin1)
{
    return QLatin1StringView(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// Takes a long or short name without its dashes. The test for an empty short name matters:
// nameOf() gives an empty name for an argument that is no option, and that would otherwise match
// the first option without a short name. The result points into the constant table, so it stays
// valid.
const ProgramOption *optionNamed(QStringView name)
{
    const auto found =
        std::find_if(ProgramOptions.begin(), ProgramOptions.end(), [name](const auto &option) {
            return name == text(option.longName) ||
                   (!option.shortName.empty() && name == text(option.shortName));
        });
    return found == ProgramOptions.end() ? nullptr : &*found;
}

// A miss is not tested for: each OptionKind must have its entry in ProgramOptions, because the
// search result is dereferenced as it is.
const ProgramOption &option(OptionKind kind)
{
    return *std::find_if(ProgramOptions.begin(), ProgramOptions.end(),
                         [kind](const auto &option) { return option.kind == kind; });
}

QString longName(OptionKind kind)
{
    return text(option(kind).longName);
}

// A lone dash is not an option, as it names the standard output, and neither is a dash before a
// digit: "--scale -1" gets as far as the check of the scale's range and is refused there with the
// values it takes.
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
    // For "--scale=2" this drops two characters to leave "scale=2", then cuts at the equals sign
    // to leave "scale". The result is a view into the argument, which has to outlive it.
    const QStringView name = argument.sliced(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    return equals < 0 ? name : name.first(equals);
}

// An argument's text, its bytes decoded as the platform decodes the arguments.
QString decoded(const QString &argument)
{
    return QString::fromLocal8Bit(argument.toLatin1());
}

} // namespace

QString shown(const QString &argument)
{
    const QByteArray bytes = argument.toLatin1();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder(bytes);
    const bool utf8 = !decoder.hasError();
    if (!utf8) {
        decoded = argument;
    }
    QString line;
    int count = 0;
    for (const char32_t c : decoded.toUcs4()) {
        if (count++ == ShownLength) {
            line += QStringLiteral("...");
            break;
        }
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || (!utf8 && c >= 0x80)) {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02X", static_cast<unsigned>(c));
            line += QLatin1StringView(escaped.data());
        } else {
            line += QString::fromUcs4(&c, 1);
        }
    }
    return line;
}

namespace {

// Lends tr() to the free functions below, under the same context, "CommandLine", that the option
// descriptions are marked with.
class Words {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

CommandLine ended(int status, const QString &out)
{
    CommandLine commandLine;
    commandLine.ended = status;
    commandLine.out = out;
    return commandLine;
}

// One line naming what is wrong, exit status 2.
CommandLine rejected(const QString &what)
{
    CommandLine commandLine;
    //: What is wrong with the command line, then where to read what it takes.
    commandLine.fault = TFault{2, Words::tr("%1; see 'quorvane --help'").arg(what)};
    return commandLine;
}

// One line naming a wrong value and what is accepted, exit status 2.
CommandLine rejectedValue(OptionKind kind, const QString &value, const QString &accepted)
{
    CommandLine commandLine;
    //: An error: %1 the option's name (without its dashes), %2 the value given, %3 what the
    //: option takes, one of the phrases "one of %1, or none", "names separated by commas from
    //: %1, or all or none", "one of %1" (a language's code), "png, svg or pdf", "1, 2, 3 or 4"
    //: and "the name of a file to write: .png, .svg or .pdf". Let this sentence introduce them
    //: so that each reads well after it.
    commandLine.fault = TFault{2, Words::tr("--%1 does not take '%2'; it takes %3")
                                      .arg(longName(kind), shown(value), accepted)};
    return commandLine;
}

// The names of a list in the language spoken, a UTF-8 string each.
std::span<const QString> namesOf(SelectionStep::List list)
{
    switch (list) {
    case SelectionStep::List::Signs:
        return TableNames(NameTable::Signs);
    case SelectionStep::List::Planets:
        return TableNames(NameTable::Planets);
    case SelectionStep::List::Systems:
        return TableNames(NameTable::RulershipSystems);
    case SelectionStep::List::Decanates:
        break;
    }
    return TableNames(NameTable::DecanateSystems);
}

std::span<const std::string_view> englishNamesOf(SelectionStep::List list)
{
    // The order of each list has to match that of namesOf(), since spellingsOf() pairs the two by
    // index.
    switch (list) {
    case SelectionStep::List::Signs:
        return SignFullNames;
    case SelectionStep::List::Planets:
        return PlanetNames;
    case SelectionStep::List::Systems:
        return RulershipSystemNames;
    case SelectionStep::List::Decanates:
        break;
    }
    return DecanateSystemNames;
}

QString namesList(SelectionStep::List list, ListEnd end)
{
    const std::span<const QString> names = namesOf(list);
    return JoinWords(QStringList(names.begin(), names.end()), end);
}

QString usage()
{
    QString usage =
        Words::tr("Usage: quorvane [options]\n"
                  "Quorvane Viewing Utility: a chart of which planets rule which zodiac signs and\n"
                  "decanates under the rulership systems you tick, with a key to its colours.\n"
                  "\n"
                  "Options:\n");
    for (const ProgramOption &option : ProgramOptions) {
        // Both beginnings are eight characters wide up to the long name, so the long names line up
        // whether or not there is a one-letter name before them.
        QString names = option.shortName.empty()
                            ? QStringLiteral("      --") + text(option.longName)
                            : QStringLiteral("  -") + text(option.shortName) +
                                  QStringLiteral(", --") + text(option.longName);
        if (!option.valueName.empty()) {
            names += QLatin1Char(' ') + text(option.valueName);
        }
        // Names are padded to 26 characters: the entry for "--signs LIST" is 18 long and gets
        // eight spaces. An entry longer than 24 pushes its own description to the right but keeps
        // two spaces before it.
        usage += names.leftJustified(std::max<qsizetype>(names.size() + 2, 26)) +
                 QCoreApplication::translate("CommandLine", option.description) + QLatin1Char('\n');
    }
    //: Translators: say here, too, that the names in English are taken as well.
    usage +=
        Words::tr("\n"
                  "With --render or --describe the chart starts as the window does, then each "
                  "of\n"
                  "--signs, --planets, --systems and --decanates ticks its list in the order "
                  "given,\n"
                  "by the window's rules: ticking a decanate system unticks every rulership "
                  "system\n"
                  "and the other decanate systems, ticking a rulership system unticks the "
                  "decanate\n"
                  "systems, and of the first three rulership systems only one stays ticked. A "
                  "LIST\n"
                  "is names separated by commas, in any case; a unique beginning of a name will "
                  "do.\n");
    //: The names each list takes, aligned.
    usage += Words::tr("  signs:     %1\n"
                       "  planets:   %2\n"
                       "  systems:   %3\n"
                       "  decanates: %4\n")
                 .arg(namesList(SelectionStep::List::Signs, ListEnd::Comma),
                      namesList(SelectionStep::List::Planets, ListEnd::Comma),
                      namesList(SelectionStep::List::Systems, ListEnd::Comma),
                      namesList(SelectionStep::List::Decanates, ListEnd::Comma));
    usage += Words::tr("For example: quorvane --render chart.png --systems esoteric --scale 2\n"
                       "\n"
                       "Qt's own options, such as -platform NAME, -display NAME and "
                       "-qwindowgeometry\n"
                       "WxH+X+Y, work as well for the window.\n"
                       "\n"
                       "The window needs a graphical display: an X11 display (DISPLAY) or a "
                       "Wayland\n"
                       "compositor (WAYLAND_DISPLAY). --render and --describe need none.\n");
    //: The languages' codes, joined as a list, go on a line of their own.
    usage += Words::tr("\n"
                       "The language is the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), where "
                       "it is\n"
                       "translated, or else English; --language CODE chooses one of\n"
                       "  %1\n")
                 .arg(JoinWords(TLanguage::available(), ListEnd::Comma));
    return usage;
}

// What a list's option takes, for a value it does not take.
QString accepted(SelectionStep::List list)
{
    // Only one decanate system can be ticked, so the message offers neither a list of names nor
    // "all"; this has to agree with what readStep() takes.
    if (list == SelectionStep::List::Decanates) {
        //: What --decanates takes, %3 of "--%1 does not take '%2'; it takes %3": %1 the decanate
        //: systems' names, joined by "or".
        return Words::tr("one of %1, or none").arg(namesList(list, ListEnd::Or));
    }
    //: What --signs, --planets or --systems takes, %3 of "--%1 does not take '%2'; it takes
    //: %3": %1 the list's names, joined by "or".
    return Words::tr("names separated by commas from %1, or all or none")
        .arg(namesList(list, ListEnd::Or));
}

// Each item's names: in the language spoken, and in English.
std::vector<QStringList> spellingsOf(SelectionStep::List list)
{
    const std::span<const QString> names = namesOf(list);
    const std::span<const std::string_view> english = englishNamesOf(list);
    std::vector<QStringList> spellings;
    for (std::size_t i = 0; i < names.size(); ++i) {
        spellings.push_back({names[i], text(english[i])});
    }
    return spellings;
}

// Reads "all", "none" or names separated by commas; one decanate system at most.
std::optional<CommandLine> readStep(OptionKind kind, const QString &value, SelectionStep &step)
{
    constexpr auto first = static_cast<int>(OptionKind::Signs);
    step.list = static_cast<SelectionStep::List>(static_cast<int>(kind) - first);
    const bool single = step.list == SelectionStep::List::Decanates;
    if (value.compare(u"all", Qt::CaseInsensitive) == 0 && !single) {
        step.choice = SelectionStep::Choice::All;
        return std::nullopt;
    }
    if (value.compare(u"none", Qt::CaseInsensitive) == 0) {
        step.choice = SelectionStep::Choice::None;
        return std::nullopt;
    }
    const std::vector<QStringList> spellings = spellingsOf(step.list);
    for (const QString &name : value.split(u',')) {
        const std::vector<std::size_t> meant = namesMeant(decoded(name), spellings);
        if (meant.size() > 1) {
            QStringList names;
            for (const std::size_t index : meant) {
                names.push_back(namesOf(step.list)[index]);
            }
            //: An error: %1 the option's name (without its dashes), %2 the beginning of a name
            //: given, %3 the names it begins, joined by "or".
            return rejected(Words::tr("--%1 '%2' could be %3")
                                .arg(longName(kind), shown(name), JoinWords(names, ListEnd::Or)));
        }
        if (meant.empty() || (single && !step.items.empty())) {
            return rejectedValue(kind, name.isEmpty() ? value : name, accepted(step.list));
        }
        step.items.push_back(meant.front());
    }
    return std::nullopt;
}

// The format that --format names, or else the one the file's suffix says; PNG for a name with no
// suffix, such as "-" or a device.
std::optional<CommandLine> readFormat(const QCommandLineParser &parser, RenderRequest &request)
{
    const QString path = decoded(QString::fromLatin1(request.imageFile));
    if (parser.isSet(longName(OptionKind::Format))) {
        const QString value = parser.value(longName(OptionKind::Format));
        const std::optional<ChartFormat> format = chartFormatOf(QStringLiteral("a.") + value);
        if (!format) {
            return rejectedValue(OptionKind::Format, value, Words::tr("png, svg or pdf"));
        }
        request.format = *format;
    } else if (const std::optional<ChartFormat> format = chartFormatOf(path)) {
        request.format = *format;
    } else if (!QFileInfo(path).suffix().isEmpty()) {
        //: The file's name as given.
        return rejected(Words::tr("'%1' does not end in .png, .svg or .pdf: give --format png, svg "
                                  "or pdf")
                            .arg(shown(QString::fromLatin1(request.imageFile))));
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
                                 Words::tr("the name of a file to write: .png, .svg or .pdf"));
        }
        request.imageFile = file.toLatin1();
        if (std::optional<CommandLine> wrong = readFormat(parser, request)) {
            return wrong;
        }
        if (request.describe && request.imageFile == "-") {
            return rejected(
                Words::tr("--render - and --describe would both write to the standard output"));
        }
    }
    if (parser.isSet(longName(OptionKind::Scale))) {
        if (!render || request.format != ChartFormat::Png) {
            return rejected(Words::tr("--scale applies to a PNG image only"));
        }
        const QString value = parser.value(longName(OptionKind::Scale));
        if (value.size() != 1 || value[0] < u'1' || value[0] > u'4') {
            return rejectedValue(OptionKind::Scale, value, Words::tr("1, 2, 3 or 4"));
        }
        request.scale = value[0].digitValue();
    }
    if (parser.isSet(longName(OptionKind::Colours))) {
        const QString value = parser.value(longName(OptionKind::Colours));
        const std::optional<ChartStyle> style = styleNamed(value);
        if (!style) {
            QStringList names;
            for (const std::string_view key : ChartStyleKeys) {
                names.push_back(text(key));
            }
            return rejectedValue(OptionKind::Colours, value, JoinWords(names, ListEnd::Or));
        }
        request.style = *style;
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

const TQtOption *qtOptionNamed(QStringView name)
{
    const auto found =
        std::find_if(QtOwnOptions.begin(), QtOwnOptions.end(),
                     [name](const TQtOption &option) { return name == text(option.name); });
    return found == QtOwnOptions.end() ? nullptr : &*found;
}

// The first argument that names an option nobody takes: one neither the program nor Qt knows,
// or one of Qt's where no window is to open.
std::optional<QString> firstUnknown(const QStringList &arguments, const QStringList &unknownNames,
                                    bool withoutWindow)
{
    const auto found =
        std::find_if(arguments.begin() + 1, arguments.end(), [&](const QString &argument) {
            const QStringView name = nameOf(argument);
            return !name.isEmpty() &&
                   (unknownNames.contains(name) || (withoutWindow && qtOptionNamed(name)));
        });
    if (found != arguments.end()) {
        return *found;
    }
    if (!unknownNames.isEmpty()) {
        return QStringLiteral("--") + unknownNames.front();
    }
    return std::nullopt;
}

// Whether an option of the program's or of Qt's of that name takes a value.
bool takesValue(QStringView name)
{
    if (const ProgramOption *option = optionNamed(name)) {
        return !option->valueName.empty();
    }
    const TQtOption *qtOption = qtOptionNamed(name);
    return qtOption && qtOption->takesValue;
}

TQtPlatformOptions qtPlatformOptions(const QCommandLineParser &parser)
{
    TQtPlatformOptions options;
    options.platform = parser.value(QStringLiteral("platform")).toLatin1();
    options.display = parser.value(QStringLiteral("display")).toLatin1();
    for (const QString &folder : parser.values(QStringLiteral("platformpluginpath"))) {
        options.pluginFolders.prepend(QString::fromLocal8Bit(folder.toLatin1()));
    }
    return options;
}

} // namespace

// Each byte becomes the character of the same number, so no byte is lost whatever the encoding,
// and toLatin1() restores them exactly. Option names are ASCII and compare as usual, but other
// text has to be turned back into bytes before it is decoded or shown.
QStringList argumentBytes(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLatin1(argv[i]);
    }
    return arguments;
}

TArguments::TArguments(QStringList arguments)
    : m_arguments(std::move(arguments))
    , m_parser(std::make_unique<QCommandLineParser>())
{
    // An option's value is never another option: "--render --describe" names no file.
    for (qsizetype i = 1; i < m_arguments.size(); ++i) {
        if (!takesValue(nameOf(m_arguments[i])) || m_arguments[i].contains(u'=')) {
            continue;
        }
        if (i + 1 == m_arguments.size() || looksLikeOption(m_arguments[i + 1])) {
            m_valueMissing = m_arguments[i];
            break;
        }
        ++i;
    }
    m_parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const ProgramOption &option : ProgramOptions) {
        QStringList names;
        if (!option.shortName.empty()) {
            names << text(option.shortName);
        }
        names << text(option.longName);
        m_parser->addOption(QCommandLineOption(names, QString::fromLatin1(option.description),
                                               text(option.valueName)));
    }
    for (const TQtOption &option : QtOwnOptions) {
        QCommandLineOption qtOption(text(option.name));
        if (option.takesValue) {
            qtOption.setValueName(QStringLiteral("VALUE"));
        }
        m_parser->addOption(qtOption);
    }
    m_parsed = m_parser->parse(m_arguments);
}

TArguments::~TArguments() = default;

std::optional<QString> TArguments::language() const
{
    if (!m_parser->isSet(longName(OptionKind::Language))) {
        return std::nullopt;
    }
    return m_parser->value(longName(OptionKind::Language));
}

CommandLine TArguments::read() const
{
    const QCommandLineParser &parser = *m_parser;
    if (!m_valueMissing.isEmpty()) {
        return rejected(Words::tr("option '%1' needs a value").arg(shown(m_valueMissing)));
    }
    if (parser.isSet(longName(OptionKind::Help))) {
        return ended(0, usage());
    }
    if (parser.isSet(longName(OptionKind::Version))) {
        return ended(0, QStringLiteral("quorvane ") + QLatin1StringView(ProgramVersion) +
                            QLatin1Char('\n'));
    }
    // Qt's options are for the window: without one they are nobody's.
    const bool drawn =
        parser.isSet(longName(OptionKind::Render)) || parser.isSet(longName(OptionKind::Describe));
    if (const std::optional<QString> unknown =
            firstUnknown(m_arguments, parser.unknownOptionNames(), drawn)) {
        return rejected(Words::tr("unknown option '%1'").arg(shown(*unknown)));
    }
    if (!m_parsed) {
        return rejected(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return rejected(Words::tr("unexpected argument '%1': the program opens no files")
                            .arg(shown(parser.positionalArguments().front())));
    }
    std::vector<OptionKind> given;
    for (const QString &name : parser.optionNames()) {
        const ProgramOption *option = optionNamed(name);
        if (!option) {
            continue; // Qt's, which Qt reads
        }
        if (std::find(given.begin(), given.end(), option->kind) != given.end()) {
            return rejected(Words::tr("--%1 is given twice").arg(longName(option->kind)));
        }
        given.push_back(option->kind);
    }
    if (parser.isSet(longName(OptionKind::Language))) {
        const QString code = parser.value(longName(OptionKind::Language));
        const QStringList languages = TLanguage::available();
        if (!TLanguage::matching(code, languages)) {
            //: What --language takes, %3 of "--%1 does not take '%2'; it takes %3": %1 the
            //: languages' codes, joined by "or".
            return rejectedValue(OptionKind::Language, code,
                                 Words::tr("one of %1").arg(JoinWords(languages, ListEnd::Or)));
        }
        given.erase(std::find(given.begin(), given.end(), OptionKind::Language));
    }
    if (!parser.isSet(longName(OptionKind::Render)) && parser.isSet(longName(OptionKind::Format))) {
        return rejected(Words::tr("--format goes with --render"));
    }
    if (!parser.isSet(longName(OptionKind::Render)) &&
        parser.isSet(longName(OptionKind::Colours))) {
        return rejected(Words::tr("--colours goes with --render"));
    }
    if (!drawn && !given.empty()) {
        return rejected(Words::tr("--signs, --planets, --systems, --decanates and --scale go with "
                                  "--render or --describe"));
    }
    CommandLine commandLine;
    commandLine.qt = qtPlatformOptions(parser);
    if (!drawn) {
        return commandLine;
    }
    RenderRequest request;
    if (std::optional<CommandLine> wrong = readRender(parser, given, request)) {
        return *wrong;
    }
    commandLine.render = std::move(request);
    return commandLine;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    return TArguments(arguments).read();
}
