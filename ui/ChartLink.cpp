/*
 * Translates between a chart's selection and the fragment of a link. chartLink() puts an address
 * before what chartLinkFragment() writes, which is only what differs from the start-up selection.
 * readChartLink() goes the other way by turning the fragment into command line arguments, so
 * names, lists and errors follow the rules of readCommandLine(). Both directions depend on the
 * same StartSelection(): a change to it changes what existing links show.
 */
#include "ui/ChartLink.h"

#include "drawing/SelectionRules.h"
#include "platform/widgets/system/PageAddress.h"
#include "ui/ChartFile.h"
#include "ui/SiteAddress.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include <array>
#include <span>
#include <string_view>

namespace {

// The command line's name for the option; a link's shorter "lang" is turned into it before the
// arguments are read.
constexpr QLatin1StringView LanguageOption("language");

// The reason alone, without the pointer to --help after it, which a page has not.
QString reasonOf(QString line)
{
    const QString wrapper = QCoreApplication::translate("CommandLine", "%1; see 'quorvane --help'");
    const qsizetype hole = wrapper.indexOf(QLatin1String("%1"));
    const QString before = wrapper.first(hole);
    const QString after = wrapper.sliced(hole + 2);
    // Only lines made by rejected() have this ending: "unknown option '--x'; see 'quorvane
    // --help'" becomes "unknown option '--x'". Those of rejectedValue() stay whole.
    if (hole >= 0 && line.startsWith(before) && line.endsWith(after)) {
        line = line.sliced(before.size(), line.size() - before.size() - after.size());
    }
    return line;
}

bool choosesChart(const QString &name)
{
    for (const char *option : {"signs", "planets", "systems", "decanates"}) {
        if (name == QLatin1String(option)) {
            return true;
        }
    }
    return false;
}

// "signs=aries,leo" for the ticked of a list, "signs=none" for none ticked.
template <std::size_t N>
QString listPart(const char *option, const std::array<bool, N> &ticked,
                 std::span<const std::string_view> names)
{
    // The names are matched to the ticks by index, unchecked, so there must be at least N of them.
    QStringList chosen;
    for (std::size_t i = 0; i < N; ++i) {
        if (ticked[i]) {
            chosen << slug(names[i]);
        }
    }
    return QLatin1String(option) + QLatin1Char('=') +
           (chosen.isEmpty() ? QStringLiteral("none") : chosen.join(QLatin1Char(',')));
}

template <std::size_t N> bool anyTicked(const std::array<bool, N> &ticked)
{
    for (const bool tick : ticked) {
        if (tick) {
            return true;
        }
    }
    return false;
}

} // namespace

// "lang=de&signs=aries,leo" is read as --language=de --signs=aries,leo. The added --describe is
// needed because TArguments::read() refuses the list options without --render or --describe. An
// option that appears twice fails, as it does there.
LinkRequest readChartLink(const QString &fragment)
{
    LinkRequest request;
    if (fragment.isEmpty()) {
        return request;
    }
    // The command line's own reading, as if the chart were to be described.
    QStringList arguments{QStringLiteral("quorvane"), QStringLiteral("--describe")};
    // Split before decoding, so that an encoded '&' (%26) stays inside its value.
    for (const QString &part : fragment.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QString option = QUrl::fromPercentEncoding(part.toUtf8());
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        QString name = equals < 0 ? option : option.first(equals);
        if (name == QLatin1String("lang")) {
            name = LanguageOption;
        }
        if (name == LanguageOption && equals >= 0) {
            // Kept before the code is checked: a request can carry both a language and a failure.
            request.language = option.sliced(equals + 1);
        } else if (!choosesChart(name)) {
            request.failure = QCoreApplication::translate("CommandLine", "unknown option '%1'")
                                  .arg(shown(QStringLiteral("--") + name));
            // Nothing has been read into steps yet, so a single unknown option drops the whole
            // selection.
            return request;
        }
        // As argumentBytes() gives the command line's arguments: UTF-8 bytes as Latin-1.
        arguments << QString::fromLatin1(
            (QStringLiteral("--") + name + (equals < 0 ? QString() : option.sliced(equals)))
                .toUtf8());
    }
    const CommandLine read = readCommandLine(arguments);
    if (read.fault) {
        request.failure = reasonOf(read.fault->line);
    } else if (read.render) {
        request.steps = read.render->steps;
    }
    return request;
}

QString chartLinkFragment(const ChartSelection &selection, const QString &language)
{
    const ChartSelection start = StartSelection().chart;
    QStringList parts;
    if (!language.isEmpty()) {
        parts << QStringLiteral("lang=") + language;
    }
    // A list that differs is written whole, not as changes to the start.
    if (selection.SignSelected != start.SignSelected) {
        parts << listPart("signs", selection.SignSelected, SignFullNames);
    }
    if (selection.PlanetSelected != start.PlanetSelected) {
        parts << listPart("planets", selection.PlanetSelected, PlanetNames);
    }
    // A decanate system unticks every rulership system: it is said alone.
    if (anyTicked(selection.DecanateSystemSelected)) {
        parts << listPart("decanates", selection.DecanateSystemSelected, DecanateSystemNames);
    } else if (selection.RulershipSelected != start.RulershipSelected ||
               anyTicked(start.DecanateSystemSelected)) {
        // Also reached when the rulership systems match the start but the start has a decanate
        // system ticked: without this part the link would leave that system ticked.
        parts << listPart("systems", selection.RulershipSelected, RulershipSystemNames);
    }
    return parts.join(QLatin1Char('&'));
}

QString chartLink(const ChartSelection &selection, const QString &language)
{
    QString page = pageAddress();
    if (page.isEmpty()) {
        page = QString::fromUtf8(SiteAddress);
    }
    if (page.isEmpty()) {
        return {};
    }
    const QString fragment = chartLinkFragment(selection, language);
    // The start-up chart with no language is the plain address, without a '#'.
    return fragment.isEmpty() ? page : page + QLatin1Char('#') + fragment;
}
