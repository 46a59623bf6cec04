// The faces installed on the system, as its own font matching sees them, and faces brought
// along in a folder of their own.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>

// A face that the system's matching gives.
struct InstalledFace {
    QString family;                            // the family Qt knows it by; empty for none
    QFont::Stretch width = QFont::Unstretched; // its width, 100 being normal
    QString name; // its most particular family name, as people know it: "DejaVu Sans Condensed"
    bool narrow() const { return !family.isEmpty() && width <= QFont::SemiCondensed; }
};

// The best face the system gives for `family`: the family itself, or one the system's
// configuration makes to the same measures. Empty when none can be drawn.
InstalledFace matchFace(const QString &family);

// The best condensed sans-serif face; empty when there is none.
InstalledFace condensedSans();

// Whether any installed face can draw text: with none, Qt draws each letter as a box.
bool anyFaceInstalled();

// The names of the TrueType files in `folder`, by name; none for a missing folder.
QStringList faceFiles(const QString &folder);

// Adds every TrueType face in `folder` to Qt's font database for this run of the program; a
// missing folder adds none. Needs the application object.
void addFacesFrom(const QString &folder);

// Adds the faces built into the program (its resources, in the browser's build) for this run;
// a build without them adds none. Needs the application object.
void addBuiltInFaces();

// Makes the faces in the files named ready for this run, then calls `ready` with the families
// added. In the browser they are files of the site, in its folder "fonts", fetched and added
// first (one that cannot be fetched is told on the console and left out); elsewhere the
// system's own faces serve, and `ready` is called at once, with none.
void bringFaces(const QStringList &files, std::function<void(const QStringList &)> ready);
