/*
 * Stores the chosen chart style under its name in the user's settings and reads it back through
 * the same case-blind lookup that other code can call, so a stored name and a typed one are
 * understood alike.
 */
#include "ui/StyleSetting.h"

#include <QSettings>

namespace {

constexpr char StyleKey[] = "Chart/Colours";
// The store's folder and file: ~/.config/Quorvane/Quorvane.conf on Linux.
constexpr char StoreName[] = "Quorvane";

QString keyOf(ChartStyle style)
{
    // The style's numeric value is the index into the key table, so the keys must stay in the
    // order of the enumerators.
    const std::string_view key = ChartStyleKeys.at(static_cast<std::size_t>(style));
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

std::optional<ChartStyle> styleNamed(const QString &key)
{
    for (std::size_t s = 0; s < ChartStyleCount; ++s) {
        const auto style = static_cast<ChartStyle>(s);
        if (key.compare(keyOf(style), Qt::CaseInsensitive) == 0) {
            return style;
        }
    }
    return std::nullopt;
}

ChartStyle rememberedStyle()
{
    const QSettings settings(QSettings::UserScope, QLatin1String(StoreName),
                             QLatin1String(StoreName));
    return styleNamed(settings.value(QLatin1String(StyleKey)).toString())
        .value_or(ChartStyle::Original);
}

void rememberStyle(ChartStyle style)
{
    QSettings settings(QSettings::UserScope, QLatin1String(StoreName), QLatin1String(StoreName));
    settings.setValue(QLatin1String(StyleKey), keyOf(style));
}
