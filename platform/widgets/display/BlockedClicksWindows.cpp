#include "platform/widgets/display/BlockedClicks.h"

// Windows itself activates the modal window when the user clicks a window it blocks.
bool TBlockedClicks::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
