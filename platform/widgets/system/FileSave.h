// Saving a file the user names: on the desktop into a folder chosen in its file dialog, in the
// browser into its downloads.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What the user is asked: the title, the types offered as Qt's name filters ("PNG image
// (*.png)", the first chosen at first), the file's name to start from, and where (global) the
// browser's menu of types opens.
struct SaveQuestion {
    QString title;
    QStringList types;
    QString suggestedName;
    QPoint near;
};

// Where the user chose to save, and as which of the types offered.
struct SaveTarget {
    QString path;
    int type = 0;
};

// Asks where and as which type to save and calls `chosen` with the answer, not at all when the
// user cancels. On the desktop its file dialog asks, modally, and choosing another type changes
// the name's suffix to match. The browser saves into its downloads: a menu of the types opens
// near `near`, and the name is the suggested one with the chosen type's suffix.
void askWhereToSave(QWidget &parent, const SaveQuestion &question,
                    const std::function<void(const SaveTarget &)> &chosen);

// Saves `bytes` as the target: written whole on the desktop (WholeFile.h, under a temporary
// name that starts with `temporaryPrefix`), handed to the browser as a download of that name.
// Gives the reason of a failure in the user's language, or an empty string.
QString saveFile(const QByteArray &bytes, const SaveTarget &target,
                 const QByteArray &temporaryPrefix);

// The suffix a name filter gives its files: "png" for "PNG image (*.png)"; empty for none.
QString suffixOfType(const QString &type);
