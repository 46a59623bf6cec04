/*
 * Reports a missing display in one message: checkDisplay reads only environment variables, while
 * the guard's handler catches the fatal message Qt sends when a named display fails. Install and
 * remove the guard in pairs, since one global holds the handler to restore.
 */
#include "Display.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char *environment(const char *name)
{
    const char *value = std::getenv(name);
    // A variable set to an empty string counts as unset.
    return value && *value ? value : nullptr;
}

void printNoDisplay()
{
    std::fputs("quorvane: cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) "
               "to a running one, or start the program under a virtual one with "
               "'xvfb-run -a quorvane'\n",
               stderr);
}

QtMessageHandler previousHandler = nullptr;

// While the platform plugin starts, its complaints are replaced by the one line above.
void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        printNoDisplay();
        // Returning from here would let Qt abort; _Exit also skips destructors and atexit
        // handlers.
        std::_Exit(1);
    }
    const bool platformNoise = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (!platformNoise && previousHandler) {
        previousHandler(type, context, message);
    }
}

} // namespace

bool checkDisplay()
{
    const char *platform = environment("QT_QPA_PLATFORM");
    // Prefixes are compared, so "wayland-egl" needs a display too, while "offscreen" does not.
    const bool needsDisplay = !platform || std::strncmp(platform, "xcb", 3) == 0 ||
                              std::strncmp(platform, "wayland", 7) == 0;
    if (needsDisplay && !environment("DISPLAY") && !environment("WAYLAND_DISPLAY")) {
        printNoDisplay();
        return false;
    }
    return true;
}

void installDisplayGuard()
{
    previousHandler = qInstallMessageHandler(startupHandler);
}

void removeDisplayGuard()
{
    qInstallMessageHandler(previousHandler);
}
