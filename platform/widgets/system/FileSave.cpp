/*
 * Takes the first suffix in a filter: "(*.jpg *.jpeg)" gives "jpg".
 */
#include "platform/widgets/system/FileSave.h"

#include <QRegularExpression>

QString suffixOfType(const QString &type)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^ )]+)"));
    return pattern.match(type).captured(1);
}
