// Qt's own options on a program's command line.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <array>
#include <string_view>

struct TQtOption {
    std::string_view name; // without its dash: Qt reads each with one dash or two
    bool takesValue;
};

// The options that QGuiApplication, QApplication and the platform plugins take out of the
// arguments, so that a program reading its own beside them knows them for Qt's.
inline constexpr std::array QtOwnOptions{
    TQtOption{"platform", true},        TQtOption{"platformpluginpath", true},
    TQtOption{"platformtheme", true},   TQtOption{"plugin", true},
    TQtOption{"qwindowgeometry", true}, TQtOption{"qwindowtitle", true},
    TQtOption{"qwindowicon", true},     TQtOption{"geometry", true},
    TQtOption{"title", true},           TQtOption{"icon", true},
    TQtOption{"display", true},         TQtOption{"name", true},
    TQtOption{"visual", true},          TQtOption{"session", true},
    TQtOption{"style", true},           TQtOption{"stylesheet", true},
    TQtOption{"qmljsdebugger", true},   TQtOption{"reverse", false},
    TQtOption{"widgetcount", false},    TQtOption{"nograb", false},
    TQtOption{"dograb", false},         TQtOption{"sync", false},
};

// What Qt's options ask of its platform: the last -platform and -display given (empty where
// none is), and every -platformpluginpath, the last first, as Qt searches them.
struct TQtPlatformOptions {
    QByteArray platform;
    QByteArray display;
    QStringList pluginFolders;
};
