#include "platform/faces/Faces.h"

#include <QDir>
#include <QFontDatabase>

void addFacesFrom(const QString &folder)
{
    const QDir faces(folder);
    for (const QString &file : faces.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        QFontDatabase::addApplicationFont(faces.filePath(file));
    }
}

#ifndef Q_OS_WASM
void addBuiltInFaces() {}

void bringFaces(const QStringList & /*files*/, std::function<void(const QStringList &)> ready)
{
    ready({});
}
#endif
