#include "platform/widgets/system/ShellOpen.h"

#include "platform/widgets/system/WebPage.h"

// Qt's own would open a mailto address in an empty tab, and give the new tab a hold on this
// page.
bool openOnSystem(const QUrl &url)
{
    openAddress(url.toString(QUrl::FullyEncoded));
    return true;
}
