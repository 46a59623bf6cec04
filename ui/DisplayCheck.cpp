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

std::string noDisplay()
{
    return QCoreApplication::translate(
               "DisplayCheck", "cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY "
                               "(Wayland) to a running one, or start the program under a "
                               "virtual one with 'xvfb-run -a quorvane'")
        .toStdString();
}

// What Qt's own options that choose the platform say; Qt takes the last of each, with one dash
// or two.
struct QtChoice {
    QByteArray platform;
    QByteArray display;
    QStringList pluginFolders;
    std::string missingValue; // an option of these given last, without its value
};

QtChoice qtChoice(const std::vector<char *> &arguments)
{
    QtChoice choice;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        QByteArray *value = argument == "-platform"  ? &choice.platform
                            : argument == "-display" ? &choice.display
                                                     : nullptr;
        if (!value && argument != "-platformpluginpath") {
            continue;
        }
        if (i + 1 == arguments.size()) {
            choice.missingValue = arguments[i];
            break;
        }
        if (value) {
            *value = arguments[++i];
        } else {
            choice.pluginFolders.prepend(QString::fromLocal8Bit(arguments[++i]));
        }
    }
    if (choice.platform.isEmpty()) {
        choice.platform = qgetenv("QT_QPA_PLATFORM");
    }
    if (choice.display.isEmpty()) {
        choice.display = qgetenv("DISPLAY");
    }
    const QByteArray pluginPath = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!pluginPath.isEmpty()) {
        choice.pluginFolders << QString::fromLocal8Bit(pluginPath);
    }
    return choice;
}

DisplayFailure failed(std::string line)
{
    return {1, std::move(line)};
}

std::string missingPlugin(const std::string &platform, const QStringList &installed)
{
    const auto known =
        std::find_if(PluginPackages.begin(), PluginPackages.end(),
                     [&](const PluginPackage &row) { return row.plugin == platform; });
    const QString name = QString::fromStdString(platform);
    if (known != PluginPackages.end()) {
        //: The plugin's name, then the Debian package's.
        return QCoreApplication::translate("DisplayCheck", "the Qt platform plugin \"%1\" is not "
                                                           "installed: the Debian package %2 "
                                                           "provides it")
            .arg(name, QString::fromLatin1(known->package.data(),
                                           static_cast<qsizetype>(known->package.size())))
            .toStdString();
    }
    //: The plugin asked for, then the names of those installed.
    return QCoreApplication::translate("DisplayCheck",
                                       "there is no Qt platform plugin \"%1\"; installed are: %2")
        .arg(name, JoinWords(installed, ListEnd::Comma))
        .toStdString();
}

std::optional<DisplayFailure> x11Failure(const QByteArray &display, DisplayCheck &check)
{
    if (display.isEmpty()) {
        return failed(noDisplay());
    }
    check.connection = std::make_unique<TX11Connection>(display);
    if (check.connection->answers()) {
        return std::nullopt;
    }
    check.connection.reset();
    return failed(QCoreApplication::translate("DisplayCheck",
                                              "cannot open the X11 display \"%1\": no X server "
                                              "answers there, or it refuses this program")
                      .arg(QString::fromLocal8Bit(display))
                      .toStdString());
}

std::optional<DisplayFailure> waylandFailure(const QByteArray &x11Display)
{
    const QByteArray named = qgetenv("WAYLAND_DISPLAY");
    if (named.isEmpty() && x11Display.isEmpty()) {
        return failed(noDisplay());
    }
    // libwayland's own default when none is named.
    const QByteArray compositor = named.isEmpty() ? QByteArray("wayland-0") : named;
    if (waylandCompositorAnswers(compositor)) {
        return std::nullopt;
    }
    const QString name = QString::fromLocal8Bit(compositor);
    std::string line =
        !compositor.startsWith('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
            ? QCoreApplication::translate("DisplayCheck",
                                          "cannot connect to the Wayland compositor \"%1\": no "
                                          "compositor answers there (XDG_RUNTIME_DIR, the folder "
                                          "of its socket, is not set)")
                  .arg(name)
                  .toStdString()
            : QCoreApplication::translate("DisplayCheck",
                                          "cannot connect to the Wayland compositor \"%1\": no "
                                          "compositor answers there")
                  .arg(name)
                  .toStdString();
    return failed(line);
}

std::optional<DisplayFailure> platformFailure(const std::string &platform, const QtChoice &choice,
                                              const QStringList &installed, DisplayCheck &check)
{
    if (!installed.contains(QString::fromStdString(platform), Qt::CaseInsensitive)) {
        return failed(missingPlugin(platform, installed));
    }
    if (platform == "xcb") {
        return x11Failure(choice.display, check);
    }
    if (platform.starts_with("wayland")) {
        return waylandFailure(choice.display);
    }
    return std::nullopt;
}

} // namespace

DisplayCheck checkDisplay(const std::vector<char *> &arguments)
{
    DisplayCheck check;
    const QtChoice choice = qtChoice(arguments);
    if (!choice.missingValue.empty()) {
        const QString missing =
            QCoreApplication::translate("CommandLine", "option '%1' needs a value")
                .arg(QString::fromLocal8Bit(choice.missingValue));
        check.failure = DisplayFailure{
            2,
            "quorvane: " + QCoreApplication::translate("CommandLine", "%1; see 'quorvane --help'")
                               .arg(missing)
                               .toStdString()};
        return check;
    }
    const QStringList installed = platformPluginNames(choice.pluginFolders);
    // Qt tries each platform of a list such as "wayland;xcb" in turn, each with its options
    // after a colon.
    const QByteArray platforms =
        choice.platform.isEmpty() ? QByteArray(TPlatformStart::defaultPlatform()) : choice.platform;
    for (const QByteArray &entry : platforms.split(';')) {
        const std::string platform = entry.split(':').front().toStdString();
        std::optional<DisplayFailure> failure = platformFailure(platform, choice, installed, check);
        if (!failure) {
            check.failure.reset();
            return check;
        }
        failure->line = "quorvane: " + failure->line;
        check.failure = check.failure.value_or(*failure);
    }
    return check;
}
