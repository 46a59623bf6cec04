/*
 * Reads the plugins' keys from their metadata, without loading a plugin: linked-in ones first,
 * then files in the caller's folders, then those in Qt's own.
 */
#include "platform/widgets/display/DisplayProbe.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <optional>

QStringList platformPluginNames(const QStringList &folders)
{
    // Qt reads qt.conf beside the program, and so finds its plugin folders, only once an
    // application object exists.
    std::optional<QCoreApplication> asking;
    if (!QCoreApplication::instance()) {
        // QCoreApplication refers to argc and argv for as long as it lives, so they must outlast
        // this block.
        static int argc = 1;
        static char name[] = "probe";
        static char *argv[] = {name, nullptr};
        asking.emplace(argc, argv);
    }
    QStringList names;
    const auto addKeys = [&names](const QJsonObject &metaData) {
        for (const QJsonValue key :
             metaData.value(u"MetaData").toObject().value(u"Keys").toArray()) {
            // The first spelling found stays: after "xcb", a later "XCB" adds nothing.
            if (!names.contains(key.toString(), Qt::CaseInsensitive)) {
                names << key.toString();
            }
        }
    };
    // A static Qt (the browser's) links its platform into the program.
    for (const QStaticPlugin &plugin : QPluginLoader::staticPlugins()) {
        // Plugins of other kinds may be linked in too.
        if (plugin.metaData().value(u"IID").toString().contains(
                u"QPA.QPlatformIntegrationFactoryInterface")) {
            addKeys(plugin.metaData());
        }
    }
    QStringList searched = folders;
    for (const QString &folder : QCoreApplication::libraryPaths()) {
        searched << folder + QStringLiteral("/platforms");
    }
    for (const QString &folder : searched) {
        const QDir plugins(folder);
        for (const QString &file : plugins.entryList(QDir::Files)) {
            // A file that is no Qt plugin yields empty metadata, and so no keys.
            addKeys(QPluginLoader(plugins.filePath(file)).metaData());
        }
    }
    return names;
}
