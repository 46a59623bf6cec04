#include "Faces.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

// The browser's build carries its faces in its resources, under the name of the folder it took
// them from. They are filed under that folder in the page's memory and added from there: Qt's
// PDF writer lists a document's faces in an order made from their files' names, and with the
// names of the Linux build's, a PDF is the same bytes as that build's.
void addBuiltInFaces()
{
    const QString folder = QStringLiteral(QUORVANE_FACE_FOLDER);
    const QDir faces(QLatin1Char(':') + folder);
    QDir().mkpath(folder);
    for (const QString &file : faces.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        const QString path = folder + QLatin1Char('/') + file;
        if (QFile::exists(path) || QFile::copy(faces.filePath(file), path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
}
