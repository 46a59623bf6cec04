/*
 * Finds out before Qt starts whether one of the platforms it would try can open a window. The
 * options' choice is first completed from the environment, then each platform in the list is
 * tested in order: its plugin must be installed, and for X11 or Wayland a display must answer. The
 * first platform that passes ends the search without a fault. If none passes, the fault of the
 * first one tried is returned. An X11 connection that answered travels back to the caller inside
 * the result.
 */
#include "ui/DisplayCheck.h"

#include "drawing/WordList.h"
#include "platform/widgets/display/DisplayProbe.h"
#include "platform/widgets/display/PlatformStart.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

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

QString noDisplay()
{
    return QCoreApplication::translate(
        "DisplayCheck", "cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY "
                        "(Wayland) to a running one, or start the program under a "
                        "virtual one with 'xvfb-run -a quorvane'");
}

// What Qt's options ask, with what the environment says where they are silent.
TQtPlatformOptions withEnvironment(TQtPlatformOptions choice)
{
    // The environment only fills gaps: with -platform xcb given, QT_QPA_PLATFORM is not read.
    if (choice.platform.isEmpty()) {
        choice.platform = qgetenv("QT_QPA_PLATFORM");
    }
    if (choice.display.isEmpty()) {
        choice.display = qgetenv("DISPLAY");
    }
    const QByteArray pluginPath = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    // This folder is added to those from the options instead of replacing them, so plugins in
    // either place count as installed.
    if (!pluginPath.isEmpty()) {
        choice.pluginFolders << QString::fromLocal8Bit(pluginPath);
    }
    return choice;
}

TFault failed(const QString &line)
{
    return {1, line};
}

QString missingPlugin(const QString &platform, const QStringList &installed)
{
    // The views carry no promise of a closing null, so their sizes are passed along. A name
    // outside the table, such as a mistyped one, gets the list of installed plugins instead of a
    // package.
    const auto known =
        std::find_if(PluginPackages.begin(), PluginPackages.end(), [&](const PluginPackage &row) {
            return platform ==
                   QLatin1StringView(row.plugin.data(), static_cast<qsizetype>(row.plugin.size()));
        });
    if (known != PluginPackages.end()) {
        //: The plugin's name, then the Debian package's.
        return QCoreApplication::translate("DisplayCheck", "the Qt platform plugin \"%1\" is not "
                                                           "installed: the Debian package %2 "
                                                           "provides it")
            .arg(platform, QString::fromLatin1(known->package.data(),
                                               static_cast<qsizetype>(known->package.size())));
    }
    //: The plugin asked for, then the names of those installed.
    return QCoreApplication::translate("DisplayCheck",
                                       "there is no Qt platform plugin \"%1\"; installed are: %2")
        .arg(platform, JoinWords(installed, ListEnd::Comma));
}

std::optional<TFault> x11Failure(const QByteArray &display, DisplayCheck &check)
{
    if (display.isEmpty()) {
        return failed(noDisplay());
    }
    check.connection = std::make_unique<TX11Connection>(display);
    if (check.connection->answers()) {
        return std::nullopt;
    }
    // Dropped so that a later platform in the list, or the caller, never holds a connection that
    // did not answer.
    check.connection.reset();
    return failed(QCoreApplication::translate("DisplayCheck",
                                              "cannot open the X11 display \"%1\": no X server "
                                              "answers there, or it refuses this program")
                      .arg(QString::fromLocal8Bit(display)));
}

std::optional<TFault> waylandFailure(const QByteArray &x11Display)
{
    const QByteArray named = qgetenv("WAYLAND_DISPLAY");
    // Having only an X11 display named is enough to go on: wayland-0 is then tried, and a failure
    // names that compositor.
    if (named.isEmpty() && x11Display.isEmpty()) {
        return failed(noDisplay());
    }
    // libwayland's own default when none is named.
    const QByteArray compositor = named.isEmpty() ? QByteArray("wayland-0") : named;
    if (waylandCompositorAnswers(compositor)) {
        return std::nullopt;
    }
    const QString name = QString::fromLocal8Bit(compositor);
    // A name starting with a slash is a full socket path and does not depend on XDG_RUNTIME_DIR,
    // so the hint is given only for relative names.
    return failed(!compositor.startsWith('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                      ? QCoreApplication::translate(
                            "DisplayCheck", "cannot connect to the Wayland compositor \"%1\": no "
                                            "compositor answers there (XDG_RUNTIME_DIR, the folder "
                                            "of its socket, is not set)")
                            .arg(name)
                      : QCoreApplication::translate(
                            "DisplayCheck", "cannot connect to the Wayland compositor \"%1\": no "
                                            "compositor answers there")
                            .arg(name));
}

std::optional<TFault> platformFailure(const QString &platform, const TQtPlatformOptions &choice,
                                      const QStringList &installed, DisplayCheck &check)
{
    if (!installed.contains(platform, Qt::CaseInsensitive)) {
        return failed(missingPlugin(platform, installed));
    }
    if (platform == u"xcb") {
        return x11Failure(choice.display, check);
    }
    // The prefix also takes in variants such as wayland-egl.
    if (platform.startsWith(u"wayland")) {
        return waylandFailure(choice.display);
    }
    // Platforms such as offscreen need no display, so an installed plugin is enough.
    return std::nullopt;
}

} // namespace

DisplayCheck checkDisplay(const TQtPlatformOptions &asked)
{
    DisplayCheck check;
    const TQtPlatformOptions choice = withEnvironment(asked);
    const QStringList installed = platformPluginNames(choice.pluginFolders);
    // Qt tries each platform of a list such as "wayland;xcb" in turn, each with its options
    // after a colon.
    const QByteArray platforms =
        choice.platform.isEmpty() ? QByteArray(TPlatformStart::defaultPlatform()) : choice.platform;
    for (const QByteArray &entry : platforms.split(';')) {
        // For "wayland;xcb:opt" the loop sees "wayland", then "xcb". Splitting yields at least one
        // part even for an empty entry, so front() is valid.
        const QString platform = QString::fromLocal8Bit(entry.split(':').front());
        std::optional<TFault> fault = platformFailure(platform, choice, installed, check);
        if (!fault) {
            // Clears what earlier entries left: if wayland failed and xcb answers, the caller sees
            // no fault.
            check.fault.reset();
            return check;
        }
        // Keeps the first fault: when wayland and then xcb fail, the Wayland one is told.
        check.fault = check.fault.value_or(*fault);
    }
    return check;
}
