#include "platform/faces/Faces.h"

#include <QDir>
#include <QFontDatabase>

QStringList faceFiles(const QString &folder)
{
    // Told apart by hand: a name filter would build a regular expression, a start-up's
    // noticeable share in the browser.
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.removeIf([](const QString &file) {
        return !file.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive);
    });
    return files;
}

void addFacesFrom(const QString &folder)
{
    const QDir faces(folder);
    for (const QString &file : faceFiles(folder)) {
        QFontDatabase::addApplicationFont(faces.filePath(file));
    }
}
