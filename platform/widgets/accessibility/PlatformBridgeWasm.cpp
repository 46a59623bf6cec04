/*
 * Starts the page's accessibility mirror, then the keyboard's return between windows.
 */
#include "platform/widgets/accessibility/PlatformBridge.h"

#include "platform/widgets/accessibility/PageMirror.h"
#include "platform/widgets/display/KeyboardReturn.h"

void startPlatformBridge()
{
    PageMirror::start();
    KeyboardReturn::start();
}
