/*
 * Leaves the address to Qt, whose answer shellOpen() passes on.
 */
#include "platform/widgets/system/ShellOpen.h"

#include <QDesktopServices>

bool openOnSystem(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
