// Starting Qt's platform quietly.
#pragma once

#include "platform/widgets/display/QtOptions.h"

#include <string>
#include <vector>

// Held around the creation of the QApplication, where Qt starts its platform plugin. Qt's own
// messages of that phase, and whatever its libraries write to stderr, are held back and dropped:
// the causes a user can mend are found before, by asking the display itself. Should the platform
// fail all the same, the program ends with one line, "<program>: cannot start: " and Qt's first
// line, and exit status 1, instead of Qt's lines, abort and core dump.
class TPlatformStart {
public:
    explicit TPlatformStart(std::string programName);
    ~TPlatformStart();
    TPlatformStart(const TPlatformStart &) = delete;
    TPlatformStart &operator=(const TPlatformStart &) = delete;

    // The platform Qt starts when none is asked for: "xcb" (X11), "windows" on Windows, "wasm" in
    // the browser.
    static const char *defaultPlatform();

    // The platform to ask Qt for where none is asked (by Qt's options, `asked`, or by
    // QT_QPA_PLATFORM); empty where Qt's own choice stands. Qt tries X11 even where only a
    // Wayland compositor is named and no X11 display is: then Wayland. On Windows, Qt's
    // FreeType glyphs.
    static QByteArray platformToAsk(const TQtPlatformOptions &asked);
};
