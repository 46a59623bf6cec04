/*
 * Recognises Wayland by the platform name's prefix, so "wayland-egl" counts too.
 */
#include "platform/widgets/display/WindowSystem.h"

#include <QGuiApplication>

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
