#pragma once

#include "platform/faces/FontStyles.h"

#include <QFont>

// The face of a label in a style at a pixel size, unantialiased: the bitmap canvas rasterises
// and measures its labels in it, and the vector canvas measures and names it, so that both
// place a label alike.
QFont labelFont(const QFont &face, int pixelSize, TFontStyles style);

// The face hinted as fontconfig hints it on Debian: slightly, which also places glyphs by the
// face's own advances, and not at all on a scaled screen. Qt's FreeType engine without
// fontconfig (on Windows, in the browser) hints fully unless asked, which moves the glyphs and
// rounds the advances; asked the same, FreeType gives the same glyphs everywhere. On Linux the
// face is left to fontconfig.
QFont hintedAsOnLinux(QFont face);
