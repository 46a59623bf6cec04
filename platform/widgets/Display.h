// Starting Qt's platform, and saying in one line of our own why it could not start.
#pragma once

#include <string>
#include <vector>

// Held around the creation of the QApplication, where Qt starts its platform plugin. Qt's own
// messages of that phase, and whatever its libraries write to stderr, are held back; when the
// platform cannot start, the program ends with one line of ours on stderr naming the cause (no
// display named, a display or compositor that does not answer, a platform plugin that is not
// installed) and exit status 1, instead of Qt's lines, abort and core dump. When the platform
// starts, what was held back is dropped.
class TPlatformStart {
public:
    TPlatformStart();
    ~TPlatformStart();
    TPlatformStart(const TPlatformStart &) = delete;
    TPlatformStart &operator=(const TPlatformStart &) = delete;

    // Qt tries X11 when no platform is asked for, even where only a Wayland compositor is named
    // and no X11 display is; then the arguments ask for Wayland. Returns the arguments to give
    // the QApplication: `arguments`, perhaps with a platform added.
    static std::vector<char *> withPlatformChosen(std::vector<char *> arguments);
};
