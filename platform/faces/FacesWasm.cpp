#include "platform/faces/Faces.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include <emscripten.h>
#include <emscripten/bind.h>

namespace {

// Where the fetched faces are filed in the page's memory.
constexpr const char *FetchedFaces = "/fetched-faces";

struct FaceFetch {
    QStringList files;
    std::function<void(const QStringList &)> ready;
};

FaceFetch &pending()
{
    static FaceFetch fetch;
    return fetch;
}

void facesFetched()
{
    FaceFetch fetch = std::move(pending());
    pending() = {};
    QStringList families;
    for (const QString &file : fetch.files) {
        const QString path = QLatin1String(FetchedFaces) + QLatin1Char('/') + file;
        const int added = QFile::exists(path) ? QFontDatabase::addApplicationFont(path) : -1;
        for (const QString &family : QFontDatabase::applicationFontFamilies(added)) {
            if (!families.contains(family)) {
                families << family;
            }
        }
    }
    fetch.ready(families);
}

EMSCRIPTEN_BINDINGS(quorvane_faces)
{
    emscripten::function("quorvaneFacesFetched", &facesFetched);
}

// Written in place: QFile::copy() goes through a temporary file with a random name, slower
// in the page's memory, where nobody else sees a file half written.
bool written(const QString &from, const QString &to)
{
    QFile source(from);
    QFile target(to);
    return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly) &&
           target.write(source.readAll()) == source.size();
}

// clang-format off
EM_JS(void, fetchFaceFiles, (const char *files, const char *folder), {
    const into = UTF8ToString(folder);
    Promise.all(UTF8ToString(files).split("\n").map(function(file) {
        return fetch("fonts/" + file)
            .then(function(response) {
                if (!response.ok) {
                    throw new Error(file + ": " + response.status + " " + response.statusText);
                }
                return response.arrayBuffer();
            })
            .then(function(bytes) { FS.writeFile(into + "/" + file, new Uint8Array(bytes)); })
            .catch(function(error) { console.warn("Quorvane: a face could not be fetched: " + error); });
    })).then(function() { Module.quorvaneFacesFetched(); });
});
// clang-format on

} // namespace

// The browser's build carries its faces in its resources, under the name of the folder it took
// them from. They are filed under that folder in the page's memory and added from there: Qt's
// PDF writer lists a document's faces in an order made from their files' names, and with the
// names of the Linux build's, a PDF is the same bytes as that build's.
void addBuiltInFaces()
{
    const QString folder = QStringLiteral(QUORVANE_FACE_FOLDER);
    const QDir faces(QLatin1Char(':') + folder);
    QDir().mkpath(folder);
    for (const QString &file : faceFiles(faces.path())) {
        const QString path = folder + QLatin1Char('/') + file;
        if (QFile::exists(path) || written(faces.filePath(file), path)) {
            QFontDatabase::addApplicationFont(path);
        }
    }
}

void bringFaces(const QStringList &files, std::function<void(const QStringList &)> ready)
{
    if (files.isEmpty()) {
        ready({});
        return;
    }
    QDir().mkpath(QLatin1String(FetchedFaces));
    pending() = {files, std::move(ready)};
    fetchFaceFiles(files.join(QLatin1Char('\n')).toUtf8().constData(), FetchedFaces);
}
