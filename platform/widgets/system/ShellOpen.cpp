#include "platform/widgets/system/ShellOpen.h"

#include <QStringList>
#include <QUrl>

namespace {

// What the desktop may be handed for the text; an empty URL when nothing.
QUrl openableUrl(const QString &text)
{
    const QUrl url(text);
    if (url.scheme().isEmpty()) {
        // Only a text that starts with a host name of two or more dotted parts is a web
        // address; anything else ("docs/a.txt", "./a", "/etc") is a path.
        const QUrl web(QStringLiteral("https://") + text);
        const QStringList parts = web.host().split(QLatin1Char('.'));
        const bool bareHost = web.isValid() && parts.size() >= 2 && !parts.contains(QString());
        return bareHost ? web : QUrl();
    }
    if (!url.isValid()) {
        return {};
    }
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return url.host().isEmpty() ? QUrl() : url;
    }
    if (scheme == QLatin1String("mailto")) {
        return url.path().isEmpty() ? QUrl() : url;
    }
    return {};
}

} // namespace

bool shellOpen(const QString &target)
{
    const QUrl url = openableUrl(target);
    return !url.isEmpty() && openOnSystem(url);
}
