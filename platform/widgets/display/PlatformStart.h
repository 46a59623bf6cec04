// Starting Qt's platform quietly.
#pragma once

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

    // Where no platform is asked for: Qt tries X11 even where only a Wayland compositor is named
    // and no X11 display is, and then the arguments ask for Wayland; on Windows they ask for
    // Qt's FreeType glyphs. Returns the arguments to give the QApplication: `arguments`,
    // perhaps with a platform added.
    static std::vector<char *> withPlatformChosen(std::vector<char *> arguments);
};
