/*
 * Swaps in a message handler and a temporary file for stderr while Qt starts its platform, then
 * turns what was held into one line of explanation if a fatal message arrives. The constructor
 * sets up both diversions and the destructor undoes them, so the object must live across the
 * creation of the application. On a fatal message holdMessage puts stderr back, has cause() read
 * heldMessages, prints the result and exits, so the destructor does not run in that case. The
 * state is file-wide, so two of these objects must not overlap.
 */
#include "Display.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>

namespace {

const char *environment(const char *name)
{
    // A variable set to the empty string counts as unset, so a non-null result has at least one
    // character; waylandFailure relies on that when it looks at the first one.
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

struct PluginPackage {
    std::string_view plugin;
    std::string_view package;
};

// The Debian packages that hold Qt's platform plugins.
constexpr std::array PluginPackages{
    PluginPackage{"wayland", "qt6-wayland"}, PluginPackage{"wayland-egl", "qt6-wayland"},
    PluginPackage{"xcb", "libqt6gui6"},      PluginPackage{"offscreen", "libqt6gui6"},
    PluginPackage{"minimal", "libqt6gui6"},  PluginPackage{"minimalegl", "libqt6gui6"},
    PluginPackage{"eglfs", "libqt6gui6"},    PluginPackage{"linuxfb", "libqt6gui6"},
    PluginPackage{"vnc", "libqt6gui6"},      PluginPackage{"vkkhrdisplay", "libqt6gui6"},
};

constexpr std::string_view NoDisplay =
    "cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to a running one, or "
    "start the program under a virtual one with 'xvfb-run -a quorvane'";

// What Qt said while its platform started, in order.
std::vector<std::string> heldMessages;
// May be null, which stands for Qt's default handler; handing null back on restoring brings that
// default back.
QtMessageHandler previousHandler = nullptr;
// At -1 nothing is diverted, and restoreStderr then does nothing.
int savedStderr = -1;
std::FILE *heldStderr = nullptr;

// The text between `prefix` and the next quote in the first held message that has it.
std::string quotedAfter(std::string_view prefix)
{
    for (const std::string &message : heldMessages) {
        const std::size_t at = message.find(prefix);
        if (at != std::string::npos) {
            const std::size_t start = at + prefix.size();
            // Without a closing quote, find gives npos and the count stays huge, so substr stops
            // at the end of the message.
            return message.substr(start, message.find('"', start) - start);
        }
    }
    return {};
}

std::string textAfter(std::string_view prefix)
{
    for (const std::string &message : heldMessages) {
        const std::size_t at = message.find(prefix);
        if (at != std::string::npos) {
            // The text ends at the line break, or with the message if there is none. Searching
            // from `at` skips line breaks in front of the prefix.
            return message.substr(at + prefix.size(), message.find('\n', at) - at - prefix.size());
        }
    }
    return {};
}

// The first platform plugin Qt tried, which is the one that was asked for first.
std::string firstPlatformTried()
{
    for (const std::string &message : heldMessages) {
        // Messages form the outer loop, so the earliest message decides, whichever of the two
        // wordings it has.
        for (const std::string_view prefix : {"Could not find the Qt platform plugin \"",
                                              "Could not load the Qt platform plugin \""}) {
            if (message.find(prefix) != std::string::npos) {
                return quotedAfter(prefix);
            }
        }
    }
    return {};
}

bool pluginMissing(const std::string &platform)
{
    // Tells a plugin that was not found from one that was found but failed to load. Only the first
    // "not find" message is compared.
    return quotedAfter("Could not find the Qt platform plugin \"") == platform;
}

std::string missingPlugin(const std::string &platform)
{
    const auto known =
        std::find_if(PluginPackages.begin(), PluginPackages.end(),
                     [&](const PluginPackage &row) { return row.plugin == platform; });
    if (known != PluginPackages.end()) {
        return "the Qt platform plugin \"" + platform + "\" is not installed: the Debian package " +
               std::string(known->package) + " provides it";
    }
    // For a plugin outside the table, Qt's own list helps instead: "Available platform plugins
    // are: xcb, offscreen." gives "xcb, offscreen" once the full stop is removed.
    std::string available = textAfter("Available platform plugins are: ");
    if (available.ends_with('.')) {
        available.pop_back();
    }
    return "there is no Qt platform plugin \"" + platform + "\"" +
           (available.empty() ? std::string() : "; installed are: " + available);
}

std::string x11Failure()
{
    // Qt's message comes first because -display can name another display than DISPLAY does; the
    // variable is only the fallback.
    std::string display = textAfter("could not connect to display ");
    if (display.empty() && environment("DISPLAY")) {
        display = environment("DISPLAY");
    }
    if (display.empty()) {
        return std::string(NoDisplay);
    }
    return "cannot open the X11 display \"" + display +
           "\": no X server answers there, or it refuses this program";
}

std::string waylandFailure()
{
    const char *named = environment("WAYLAND_DISPLAY");
    if (!named && !environment("DISPLAY")) {
        return std::string(NoDisplay);
    }
    // libwayland's own default when none is named.
    const std::string compositor = named ? named : "wayland-0";
    std::string line = "cannot connect to the Wayland compositor \"" + compositor +
                       "\": no compositor answers there";
    // A relative name such as "wayland-0" is looked up in XDG_RUNTIME_DIR, whereas an absolute
    // path does without it, so the hint is left out for the latter.
    if (compositor.front() != '/' && !environment("XDG_RUNTIME_DIR")) {
        line += " (XDG_RUNTIME_DIR, the folder of its socket, is not set)";
    }
    return line;
}

std::string cause(const std::string &fatal)
{
    const std::string platform = firstPlatformTried();
    if (platform.empty()) {
        return "cannot start: " + fatal.substr(0, fatal.find('\n'));
    }
    // A plugin that was not found is dealt with before the platform's name is looked at: with no
    // plugin, no display was ever tried, and blaming one would mislead.
    if (pluginMissing(platform)) {
        return missingPlugin(platform);
    }
    if (platform == "xcb") {
        return x11Failure();
    }
    if (platform.starts_with("wayland")) {
        return waylandFailure();
    }
    const std::string first = heldMessages.empty() ? fatal : heldMessages.front();
    return "the Qt platform plugin \"" + platform +
           "\" could not start: " + first.substr(0, first.find('\n'));
}

void restoreStderr()
{
    if (savedStderr < 0) {
        return;
    }
    // Flushed while descriptor 2 still leads to the temporary file, so that buffered text stays
    // held back instead of appearing on the real stderr.
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    savedStderr = -1;
    std::fclose(heldStderr);
    heldStderr = nullptr;
}

void holdMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Stored before the fatal check, since cause() searches heldMessages and the fatal text may be
    // the one that names the plugin.
    heldMessages.push_back(message.toStdString());
    if (type == QtFatalMsg) {
        restoreStderr();
        std::fprintf(stderr, "quorvane: %s\n", cause(heldMessages.back()).c_str());
        // Returning would let Qt abort. _Exit also skips destructors and exit handlers, which
        // should not run with the application half built.
        std::_Exit(1);
    }
}

} // namespace

TPlatformStart::TPlatformStart()
{
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(holdMessage);
    // Libraries beneath Qt (libwayland) write to stderr directly.
    std::fflush(stderr);
    // If the temporary file or the duplicate descriptor cannot be had, stderr stays where it was
    // and only Qt's messages are held.
    heldStderr = std::tmpfile();
    savedStderr = heldStderr ? dup(STDERR_FILENO) : -1;
    if (savedStderr >= 0) {
        dup2(fileno(heldStderr), STDERR_FILENO);
    } else if (heldStderr) {
        std::fclose(heldStderr);
        heldStderr = nullptr;
    }
}

TPlatformStart::~TPlatformStart()
{
    restoreStderr();
    qInstallMessageHandler(previousHandler);
    heldMessages.clear();
}

// With only WAYLAND_DISPLAY set, {"prog"} becomes {"prog", "-platform", "wayland"}. A platform or
// X11 display named by option or environment leaves the arguments unchanged. They must not include
// argv's closing null pointer, which cannot be made into a string_view.
std::vector<char *> TPlatformStart::withPlatformChosen(std::vector<char *> arguments)
{
    // Static because the returned vector holds bare pointers to these arrays, which Qt may read
    // after this call has returned.
    static char platformOption[] = "-platform";
    static char wayland[] = "wayland";
    // Qt reads its options with one dash or two.
    const auto given = [&arguments](std::string_view option) {
        return std::any_of(arguments.begin(), arguments.end(), [option](std::string_view argument) {
            return argument == option ||
                   (argument.starts_with("--") && argument.substr(1) == option);
        });
    };
    const bool x11Named = environment("DISPLAY") || given("-display");
    if (!environment("QT_QPA_PLATFORM") && !given("-platform") && !x11Named &&
        environment("WAYLAND_DISPLAY")) {
        arguments.push_back(platformOption);
        arguments.push_back(wayland);
    }
    return arguments;
}
