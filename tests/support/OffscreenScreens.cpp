/*
 * Writes a JSON description of the screens and points Qt at it through QT_QPA_PLATFORM. Qt reads
 * both when the application object is made, so the folder must still exist then.
 */
#include "tests/support/OffscreenScreens.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace test {

bool useOffscreenScreens(const QTemporaryDir &folder, std::span<const double> ratios)
{
    QString screens;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        // Ratios 1 and 2 give screen0 at x = 0 and, after a comma, screen1 at x = 1600, edge to
        // edge.
        screens += QStringLiteral(R"(%1{"name": "screen%2", "x": %3, "y": 0, "width": 1600,
            "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %4})")
                       .arg(i == 0 ? "" : ",")
                       .arg(i)
                       .arg(i * 1600)
                       .arg(ratios[i]);
    }
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QStringLiteral(R"({"screens": [%1]})").arg(screens).toUtf8()) < 0) {
        return false;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return true;
}

} // namespace test
