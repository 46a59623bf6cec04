#pragma once

#include <QFont>
#include <QStringList>

#include <initializer_list>

class QWidget;

// One narrow sans face at an 11-pixel character height serves every window and the chart:
// it is the widest face in which every list item and chart label fits its box.
inline constexpr const char *UiFontFamily = "Liberation Sans Narrow";
inline constexpr int UiFontPixelSize = 11;

// The face at the given pixel size; glyphs are never antialiased when it is drawn on a canvas.
QFont uiFont(int pixelSize = UiFontPixelSize);

// Decides which face uiFont() gives, after adding the faces that come with the program (in the
// folder "fonts" beside it). When the face is missing, takes the narrow sans that the system
// ranks first in its place and says once on stderr which face that is.
void chooseUiFont();

// Whether any face, installed or bundled, can draw the labels: with none, Qt draws each letter
// as a box.
bool canDrawLabels();

// Chooses the face and makes uiFont() the application font.
void installUiFont();

// The files of the faces the language of that code needs beside the program's face, as the web
// build's site brings them (scripts/web.sh): CODE-regular.otf and CODE-bold.otf; none when the
// face draws the language's names. Call it once the language is installed.
QStringList facesOfLanguage(const QString &code);

// Makes uiFont() draw what the program's face cannot in these families, in this order, and the
// application font follow: the faces of a script that the program brought (facesOfLanguage()).
void addScriptFaces(const QStringList &families);

// Whether chooseUiFont() had to take another face.
bool uiFontIsStandIn();

// Gives the window the program's face, which its children inherit: the layout was made for it,
// so a platform theme that sets the application font changes neither face nor size here.
void keepUiFont(QWidget &window);

// The texts of the windows' labels, buttons, group boxes and list items that their boxes cut
// off, each as "text (object name)".
QStringList textsCutOff(std::initializer_list<const QWidget *> windows);
